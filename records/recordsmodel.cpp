// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsmodel.h"

#include "platform/interfacelanguage.h"
#include "platform/texts.h"
#include "records/recordstore.h"

#include <QSaveFile>

RecordsModel::RecordsModel(RecordStore &store, InterfaceLanguage &language, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_language(language)
{
}

bool RecordsModel::isEnglish() const
{
    return m_language.isEnglish();
}

void RecordsModel::refresh()
{
    m_pupils = m_store.pupils();
    // Keeps the chosen pupil if still listed, else takes the first pupil by name, else none.
    const QString keep = m_pupils.contains(m_pupil) ? m_pupil : (m_pupils.isEmpty() ? QString() : m_pupils.first());
    // Cleared so that choosePupil() reloads games and missed pairs even when the name is
    // unchanged.
    m_pupil.clear();
    choosePupil(keep);
}

void RecordsModel::choosePupil(const QString &name)
{
    // An empty name is never skipped, so choosing none always clears the lists and emits
    // changed().
    if (name == m_pupil && !name.isEmpty())
        return;
    // A name not among the pupils is treated as no pupil: empty games and missed pairs.
    m_pupil = m_pupils.contains(name) ? name : QString();
    m_games = m_pupil.isEmpty() ? QList<GameRecord>() : m_store.games(m_pupil);
    m_missed = m_pupil.isEmpty() ? QList<MissedPair>() : m_store.mostMissed(m_pupil);
    Q_EMIT changed();
}

QStringList RecordsModel::practiseItems(int limit) const
{
    QStringList items;
    for (const MissedPair &p : m_missed) {
        // Fewer than limit items can come back when pairs are skipped below.
        if (items.size() >= limit)
            break;
        // A pair list holds no "*" inside a word: it splits the item.
        if (p.first.contains(u'*') || p.second.contains(u'*') || p.first.isEmpty() || p.second.isEmpty())
            continue;
        // For example, "house" and "bayt" give the item "house*bayt".
        items << p.first + u'*' + p.second;
    }
    return items;
}

QByteArray RecordsModel::exportCsv() const
{
    return m_store.exportCsv();
}

bool RecordsModel::exportTo(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray csv = exportCsv();
    // Only a whole write is committed; otherwise QSaveFile discards its temporary file and leaves
    // any existing file at path as it was.
    return file.write(csv) == csv.size() && file.commit();
}

QString RecordsModel::outcomeText(GameRecord::Outcome outcome) const
{
    switch (outcome) {
    case GameRecord::Won:
        return text(WonOutcome);
    case GameRecord::TimedOut:
        return text(TimedOutOutcome);
    case GameRecord::Abandoned:
        break;
    }
    // Kept outside the switch so that any value, not only Abandoned, gets a text.
    return text(AbandonedOutcome);
}

QString RecordsModel::text(Text which) const
{
    // The catalogue's entry for each Text, in the order of Text.
    static constexpr Texts::Text texts[] = {
        Texts::PupilsRecords, Texts::Pupils, Texts::Games, Texts::AccuracyOverTime, Texts::MostMissedPairs,
        Texts::PractiseThese, Texts::ExportCsv, Texts::Close, Texts::DateColumn, Texts::SubjectColumn,
        Texts::PairsColumn, Texts::RightColumn, Texts::WrongColumn, Texts::AccuracyColumn, Texts::RatingColumn,
        Texts::SecondsColumn, Texts::OutcomeColumn, Texts::Won, Texts::TimedOut, Texts::Abandoned,
        Texts::NoGamesYet, Texts::NothingMissed, Texts::RecordsExported, Texts::FileNotSaved,
    };
    static_assert(std::size(texts) == TextCount, "one pair of texts for each Text");
    // TextCount itself and out-of-range values give an empty string.
    if (which < 0 || which >= TextCount)
        return QString();
    return texts[which].in(m_language.isEnglish());
}
