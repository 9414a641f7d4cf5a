// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spelling/spellinglist.h"
#include "spelling/spellinground.h"

#include "platform/fakes/fakeplatform.h"
#include "platform/textlines.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Tests how SpellingList reads a star-separated word list into parallel word and meaning lists,
// reports what went wrong with a file, and hands words to a practice list and a SpellingRound.
// Each test writes raw bytes into one shared temporary folder, calls ReadSpellingFile with a
// folder and a file name, then checks loadedWords, loadedMeanings, practiceList, the panel flag
// and the problem counters. The data tables cover line endings, the optional header lines, both
// text encodings, binary input and the limits on word and meaning length. The metatype declaration
// lets Problem be used as a QTest data column.
Q_DECLARE_METATYPE(SpellingList::Problem)

class tst_SpellingList : public QObject
{
    Q_OBJECT

private:
    // Shared by every test and data row, so a file written by one row stays there for the next
    // unless it is overwritten or removed.
    QTemporaryDir m_dir;

    // Replaces the file's whole content, so a row that reuses a name never sees bytes left by an
    // earlier row.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Most rows build their bytes with this encoder; the UTF-8 rows use toUtf8 instead, and both
    // must decode to the same words.
    static QByteArray cp(const QString &text) { return Cp1256::encode(text); }

private Q_SLOTS:
    // Every test writes into m_dir, so the run stops here if the temporary folder could not be
    // created.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each line splits at its first star into a word and a meaning, spaces kept. Up to four
    // starless header lines are skipped, where the fourth must be a digit. A blank line or a
    // starless line after the pairs ends the read.
    void readFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("meanings");

        QTest::newRow("two lines") << cp(u"small*tiny\r\nleave*يغادر\r\n"_qs)
                                   << QStringList{"small", "leave"} << QStringList{"tiny", u"يغادر"_qs};
        // Only the text between the first and second star becomes the meaning; "huge" is lost.
        QTest::newRow("two stars drop the rest") << cp(u"big*large*huge\r\n"_qs)
                                                 << QStringList{"big"} << QStringList{"large"};
        QTest::newRow("leading star: empty word") << cp(u"*nothing\r\nword*\r\n"_qs)
                                                  << QStringList{"", "word"} << QStringList{"nothing", ""};
        // Reading stops at the blank line, so "d" is never loaded even though its line is well
        // formed.
        QTest::newRow("blank line stops") << cp(u"a*1\r\nb*2\r\nc*3\r\n\r\nd*4\r\n"_qs)
                                          << QStringList{"a", "b", "c"} << QStringList{"1", "2", "3"};
        QTest::newRow("starless line after pairs stops") << cp(u"a*1\r\nno star\r\nd*4\r\n"_qs)
                                                         << QStringList{"a"} << QStringList{"1"};
        QTest::newRow("only starless lines") << cp(u"just a title\r\nand more\r\n"_qs)
                                             << QStringList() << QStringList();
        // Four starless lines whose fourth is not a digit are not a header, so the pair after them
        // is never reached.
        QTest::newRow("fourth starless line is no duration")
            << cp(u"name\r\nsubject\r\nyear\r\nnot a digit\r\na*b\r\n"_qs) << QStringList() << QStringList();
        QTest::newRow("empty file") << QByteArray() << QStringList() << QStringList();
        // A CR alone ends a line, and a last line without any ending is still read.
        QTest::newRow("lone CR ends a line, last line unended") << cp(u"a*1\rb*2"_qs)
                                                                << QStringList{"a", "b"} << QStringList{"1", "2"};
        // The file contains CRLF endings, so the LF alone is kept inside the word instead of
        // ending a line.
        QTest::newRow("lone LF stays in the line") << cp(u"a\nb*c\r\n"_qs)
                                                   << QStringList{"a\nb"} << QStringList{"c"};
        // The four header lines are skipped, and the spaces around each star stay in the word and
        // the meaning.
        QTest::newRow("editor's file with header")
            << cp(u"Fruit words\r\nEnglish\r\n2014\r\n1\r\napple * تفاحة\r\nbanana * موز\r\n"_qs)
            << QStringList{"apple ", "banana "} << QStringList{u" تفاحة"_qs, u" موز"_qs};
        QTest::newRow("header without duration") << cp(u"Fruit\r\nEnglish\r\n2014\r\napple * x\r\n"_qs)
                                                 << QStringList{"apple "} << QStringList{" x"};
        // An empty first line inside a header counts as the name, not as the blank line that stops
        // reading.
        QTest::newRow("header with empty name") << cp(u"\r\nEnglish\r\n2014\r\n3\r\napple * x\r\n"_qs)
                                                << QStringList{"apple "} << QStringList{" x"};
        // The blank line after the header stops the read before any pair is loaded.
        QTest::newRow("header then blank line") << cp(u"Fruit\r\nEnglish\r\n2014\r\n1\r\n\r\napple * x\r\n"_qs)
                                                << QStringList() << QStringList();
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + u"leave*يغادر\r\n"_qs.toUtf8()
                                         << QStringList{"leave"} << QStringList{u"يغادر"_qs};
        // Without a byte order mark the bytes are still read as UTF-8, and the header with
        // duration 2 is skipped.
        QTest::newRow("UTF-8 without mark") << u"n\r\ns\r\ny\r\n2\r\nleave * يغادر\r\n"_qs.toUtf8()
                                            << QStringList{"leave "} << QStringList{u" يغادر"_qs};
        // With no CR anywhere in the file, LF alone ends each line.
        QTest::newRow("line feeds alone") << cp(u"small*tiny\nleave*يغادر\n"_qs)
                                          << QStringList{"small", "leave"} << QStringList{"tiny", u"يغادر"_qs};
        QTest::newRow("line feeds alone, header, no end")
            << u"Fruit\nEnglish\n2014\n1\napple * تفاحة\nbanana * موز"_qs.toUtf8()
            << QStringList{"apple ", "banana "} << QStringList{u" تفاحة"_qs, u" موز"_qs};
        // NUL bytes mark the file as binary, so the pair near its end is not loaded.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0a*b\r\n", 14) << QStringList() << QStringList();
        // The meaning repeats a 34-character phrase four times, 136 characters in all; it is cut
        // at the space after the second "to move" and an ellipsis is added.
        QTest::newRow("long meaning cut at a word's end")
            << cp(u"go*"_qs + u"to move from one place to another "_qs.repeated(4) + u"\r\n"_qs)
            << QStringList{"go"}
            << QStringList{u"to move from one place to another to move from one place to another to move\u2026"_qs};
        // A 19-letter word is dropped along with its meaning, while 18 letters pass; the spaced
        // row passes too, so the spaces around the word are not counted.
        QTest::newRow("nineteen letters left out with their meaning")
            << cp(u"abcdefghijklmnopqrs*long\r\nabcdefghijklmnopqr*ok\r\n abcdefghijklmnopqr *spaced\r\ncat*qit\r\n"_qs)
            << QStringList{"abcdefghijklmnopqr", " abcdefghijklmnopqr ", "cat"}
            << QStringList{"ok", "spaced", "qit"};
    }

    // Every successful read emits changed exactly once, leaves the practice list empty and keeps
    // the panel shown.
    void readFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(QStringList, meanings);
        write(QStringLiteral("list.zelm"), bytes);

        SpellingList list;
        QSignalSpy changed(&list, &SpellingList::changed);
        list.ReadSpellingFile(m_dir.path(), QStringLiteral("list.zelm"));
        QCOMPARE(list.loadedWords(), words);
        QCOMPARE(list.loadedMeanings(), meanings);
        QVERIFY(list.practiceList().isEmpty());
        QVERIFY(list.isPanelShown());
        QCOMPARE(changed.count(), 1);
    }

    void problems_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // "gone": no such file
        QTest::addColumn<SpellingList::Problem>("problem");
        QTest::addColumn<int>("longWords");
        QTest::addColumn<int>("cutClues");

        using P = SpellingList::Problem;
        // 100,000 repeats of a five-character word give a 500,000-character meaning that must be
        // cut.
        const QString longClue = u"كلمة "_qs.repeated(100000);
        QTest::newRow("good") << cp(u"a*1\r\nb*2\r\n"_qs) << P::None << 0 << 0;
        QTest::newRow("gone") << QByteArray("gone") << P::Unreadable << 0 << 0;
        QTest::newRow("empty") << QByteArray() << P::NoPairs << 0 << 0;
        QTest::newRow("header only") << cp(u"Fruit\r\nEnglish\r\n2014\r\n1\r\n"_qs) << P::NoPairs << 0 << 0;
        // The NUL bytes make this NotText rather than NoPairs, even though it contains a star.
        QTest::newRow("binary") << QByteArray("GIF89a\0\x01*\0", 10) << P::NotText << 0 << 0;
        // When every word is over the limit the file counts as AllTooLong and both skipped words
        // are counted.
        QTest::newRow("every word too long") << cp(u"abcdefghijklmnopqrs*x\r\nextraordinarily long*y\r\n"_qs)
                                             << P::AllTooLong << 2 << 0;
        // One skipped word is counted, but the remaining pair keeps the problem at None.
        QTest::newRow("some words too long") << cp(u"abcdefghijklmnopqrs*x\r\ncat*qit\r\n"_qs) << P::None << 1 << 0;
        QTest::newRow("half a megabyte of meaning") << (QByteArray("huge*") + longClue.toUtf8() + "\r\nsmall*tiny\r\n")
                                                    << P::None << 0 << 1;
    }

    void problems()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(SpellingList::Problem, problem);
        QFETCH(int, longWords);
        QFETCH(int, cutClues);
        const QString name = QStringLiteral("problem.zelm");
        // Removed first because m_dir is shared: the "gone" row must find no file, and the others
        // rewrite it.
        QFile::remove(m_dir.filePath(name));
        if (bytes != "gone")
            write(name, bytes);
        SpellingList list;
        list.ReadSpellingFile(m_dir.path(), name);
        QCOMPARE(list.problem(), problem);
        QCOMPARE(list.longWordsSkipped(), longWords);
        QCOMPARE(list.cluesCut(), cutClues);
        // Words are loaded exactly when no problem is reported.
        QCOMPARE(list.loadedWords().isEmpty(), problem != SpellingList::Problem::None);
        // Every kept meaning, once its spaces are trimmed, fits within maxClueLength, including
        // the one cut short.
        for (const QString &meaning : list.loadedMeanings())
            QVERIFY(SpellingRound::trimSpaces(meaning).size() <= SpellingList::maxClueLength);
    }

    // A folder path with or without a trailing slash names the same file, and a second read
    // replaces the lists instead of adding to them.
    void rereadReplaces()
    {
        write(QStringLiteral("a.zelm"), cp(u"small*tiny\r\nleave*يغادر\r\n"_qs));
        SpellingList list;
        list.ReadSpellingFile(m_dir.path() + QLatin1Char('/'), QStringLiteral("a.zelm"));
        list.ReadSpellingFile(m_dir.path(), QStringLiteral("a.zelm"));
        QCOMPARE(list.loadedWords(), (QStringList{"small", "leave"}));
        QCOMPARE(list.loadedMeanings(), (QStringList{"tiny", u"يغادر"_qs}));

        // Closing the panel copies the loaded words into the practice list.
        list.CloseListPanel();
        QCOMPARE(list.practiceList(), list.loadedWords());

        // A read that finds nothing empties the loaded lists; the practice
        // list keeps its words until the panel is closed.
        list.ShowListPanel();
        list.ReadSpellingFile(m_dir.path(), QStringLiteral("missing.zelm"));
        QVERIFY(list.loadedWords().isEmpty());
        QVERIFY(list.loadedMeanings().isEmpty());
        QCOMPARE(list.practiceList(), (QStringList{"small", "leave"}));
        list.CloseListPanel();
        QVERIFY(list.practiceList().isEmpty());
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("missing.zelm");
        QTest::newRow("no name") << QString();
        QTest::newRow("a folder") << QStringLiteral("folder.zelm");
    }

    void unreadable()
    {
        QFETCH(QString, name);
        // Made before every row so the folder row meets a directory with a list's name; when it
        // already exists mkdir simply returns false.
        QDir(m_dir.path()).mkdir(QStringLiteral("folder.zelm"));
        SpellingList list;
        // A missing file, an empty name and a directory are all read as nothing and leave both
        // lists empty.
        list.ReadSpellingFile(m_dir.path(), name);
        QVERIFY(list.loadedWords().isEmpty());
        QVERIFY(list.loadedMeanings().isEmpty());
    }

    // Each close copies the loaded words again, so a second close keeps the practice list instead
    // of clearing it.
    void closePanelTwice()
    {
        write(QStringLiteral("b.zelm"), cp(u"one*1\r\ntwo*2\r\n"_qs));
        SpellingList list;
        list.ReadSpellingFile(m_dir.path(), QStringLiteral("b.zelm"));
        list.CloseListPanel();
        list.CloseListPanel();
        QVERIFY(!list.isPanelShown());
        QCOMPARE(list.practiceList(), (QStringList{"one", "two"}));
    }

    void useLoadedList()
    {
        FakeRandom random;
        SpellingList list;
        SpellingRound round(list, random);

        // Nothing loaded: the panel stays and nothing is dealt.
        QVERIFY(!list.UseLoadedList(round));
        QVERIFY(list.isPanelShown());
        QCOMPARE(round.state(), SpellingRound::State::NoRound);

        write(QStringLiteral("c.zelm"), cp(u"small*tiny\r\nleave*يغادر\r\n"_qs));
        list.ReadSpellingFile(m_dir.path(), QStringLiteral("c.zelm"));
        // The queued random value 0.9 makes the round pick the second of the two words, "leave",
        // which the checks below confirm.
        random.values << 0.9;
        // On success the panel closes, the loaded words become the practice list and a round
        // starts.
        QVERIFY(list.UseLoadedList(round));
        QVERIFY(!list.isPanelShown());
        QCOMPARE(list.practiceList(), list.loadedWords());
        QCOMPARE(round.state(), SpellingRound::State::Running);
        QCOMPARE(round.target(), QStringLiteral("leave"));
        QCOMPARE(round.clue(), u"يغادر"_qs);

        // A file without pairs leaves the panel open and the round on screen.
        write(QStringLiteral("d.zelm"), cp(u"no pairs here\r\n"_qs));
        list.ShowListPanel();
        list.ReadSpellingFile(m_dir.path(), QStringLiteral("d.zelm"));
        // A load that failed leaves the running round and its target and clue exactly as they
        // were.
        QVERIFY(!list.UseLoadedList(round));
        QVERIFY(list.isPanelShown());
        QCOMPARE(round.target(), QStringLiteral("leave"));
        QCOMPARE(round.clue(), u"يغادر"_qs);
        QCOMPARE(round.state(), SpellingRound::State::Running);
    }
};

// The tests need no widgets, so they run under a non-GUI application.
QTEST_GUILESS_MAIN(tst_SpellingList)
#include "tst_spellinglist.moc"
