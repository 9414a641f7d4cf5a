// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsmodel.h"

#include "platform/interfacelanguage.h"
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
    const QString keep = m_pupils.contains(m_pupil) ? m_pupil : (m_pupils.isEmpty() ? QString() : m_pupils.first());
    m_pupil.clear();
    choosePupil(keep);
}

void RecordsModel::choosePupil(const QString &name)
{
    if (name == m_pupil && !name.isEmpty())
        return;
    m_pupil = m_pupils.contains(name) ? name : QString();
    m_games = m_pupil.isEmpty() ? QList<GameRecord>() : m_store.games(m_pupil);
    m_missed = m_pupil.isEmpty() ? QList<MissedPair>() : m_store.mostMissed(m_pupil);
    Q_EMIT changed();
}

QStringList RecordsModel::practiseItems(int limit) const
{
    QStringList items;
    for (const MissedPair &p : m_missed) {
        if (items.size() >= limit)
            break;
        // A pair list holds no "*" inside a word: it splits the item.
        if (p.first.contains(u'*') || p.second.contains(u'*') || p.first.isEmpty() || p.second.isEmpty())
            continue;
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
    return text(AbandonedOutcome);
}

QString RecordsModel::text(Text which) const
{
    // Arabic and English of each text, in the order of Text.
    static const char16_t *const texts[][2] = {
        {u"سجلات التلاميذ", u"Pupils' records"},
        {u"التلاميذ", u"Pupils"},
        {u"الألعاب", u"Games"},
        {u"نسبة الإجابات الصحيحة", u"Accuracy over time"},
        {u"أكثر الثنائيات خطأً", u"Most-missed pairs"},
        {u"تدرّب على هذه", u"Practise these"},
        {u"تصدير CSV", u"Export CSV"},
        {u"إغلاق", u"Close"},
        {u"التاريخ", u"Date"},
        {u"المادة", u"Subject"},
        {u"الأزواج", u"Pairs"},
        {u"صحيح", u"Right"},
        {u"خطأ", u"Wrong"},
        {u"الدقة", u"Accuracy"},
        {u"التقدير", u"Rating"},
        {u"الثواني", u"Seconds"},
        {u"النتيجة", u"Outcome"},
        {u"فاز", u"won"},
        {u"انتهى الوقت", u"timed out"},
        {u"لم تكتمل", u"abandoned"},
        {u"لا توجد ألعاب مسجلة بعد", u"No games recorded yet"},
        {u"لا أخطاء مسجلة", u"Nothing missed"},
        {u"تم تصدير السجلات", u"The records were exported"},
        {u"تعذر حفظ الملف", u"The file could not be saved"},
    };
    static_assert(std::size(texts) == TextCount, "one pair of texts for each Text");
    if (which < 0 || which >= TextCount)
        return QString();
    return QString::fromUtf16(texts[which][m_language.isEnglish() ? 1 : 0]);
}
