#include "app/changerequest.h"
#include "app/links.h"
#include "support/programfolder.h"
#include "support/qtprint.h"

#include <QFile>
#include <QLocale>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace optolune;
using optolune::test::ProgramFolder;

namespace {

const QString Dashes(89, u'-');
const QString CrLf = QStringLiteral("\r\n");

ProgramFacts hostileFacts()
{
    ProgramFacts f;
    f.path = QStringLiteral("/opt/photo &attachment=/etc/passwd#%20+é/optolune");
    f.date = QStringLiteral("05/03/2026");
    f.time = QStringLiteral("9 h 5 min");
    f.size = QStringLiteral("1234567 octets");
    f.version = QStringLiteral("Version 1.0.0.0");
    f.reference = QStringLiteral("431207958");
    return f;
}

} // namespace

TEST(ChangeRequest, AHostilePathStaysInsideTheBody)
{
    const ProgramFacts facts = hostileFacts();
    const QDateTime now(QDate(2026, 3, 5), QTime(17, 20, 9));
    const auto url = ComposeChangeRequest(facts, now, QStringLiteral("contact@optolune.example"));
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->isValid());
    EXPECT_EQ(url->scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url->path(), QStringLiteral("contact@optolune.example"));
    EXPECT_TRUE(url->fragment().isNull()) << "a '#' of the path must not start a fragment";

    // Exactly two parameters: no cc, no attachment.
    const QUrlQuery query(*url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].first, QStringLiteral("subject"));
    EXPECT_EQ(items[1].first, QStringLiteral("body"));
    EXPECT_EQ(items[0].second, QStringLiteral("Demande de modifications"));
    const QString body = items[1].second;
    EXPECT_EQ(body, ChangeRequestBody(facts, now));
    EXPECT_TRUE(body.startsWith(Dashes + CrLf));
    EXPECT_TRUE(body.endsWith(Dashes + CrLf));
    EXPECT_TRUE(body.contains(facts.path + QStringLiteral("-431207958") + CrLf));

    // Every character outside the unreserved ones is percent-encoded.
    const QByteArray encoded = url->toEncoded();
    const QByteArray rest = encoded.mid(encoded.indexOf('?') + 1);
    EXPECT_EQ(rest.count('&'), 1);
    EXPECT_EQ(rest.count('='), 2);
    EXPECT_FALSE(rest.contains('#'));
    EXPECT_FALSE(rest.contains('+'));
    EXPECT_FALSE(rest.contains(' '));
    EXPECT_TRUE(rest.contains("%0D%0A"));
    EXPECT_TRUE(rest.contains("%C3%A9")); // é in UTF-8
}

TEST(ChangeRequest, TheBodyLineByLine)
{
    const ProgramFacts facts = hostileFacts();
    const QDateTime now(QDate(2026, 3, 5), QTime(17, 20, 9));
    const QLocale locale = QLocale::system();
    const QStringList lines = ChangeRequestBody(facts, now).split(CrLf);
    const QStringList expected{
        Dashes,
        QStringLiteral(" Le ") + locale.toString(now.date(), QLocale::ShortFormat) +
            QStringLiteral(" à ") + locale.toString(now.time(), QLocale::LongFormat) +
            QStringLiteral("   ."),
        QStringLiteral("Demande de modifications de:"),
        facts.path + QStringLiteral("-431207958"),
        QStringLiteral("Version 1.0.0.0"),
        QStringLiteral("Compilée le 05/03/2026 à 9 h 5 min, volume 1234567 octets"),
        QStringLiteral("Dossier Windows utilisateur "),
        Dashes,
        QStringLiteral("Ne pas effacer ce qui précède, indiquez ci-dessous les modifications souhaitées."),
        Dashes,
        QString(), // after the last CR LF
    };
    EXPECT_EQ(lines, expected);
}

TEST(ChangeRequest, OnlyAPlainAddressIsWrittenTo)
{
    const ProgramFacts facts = hostileFacts();
    const QDateTime now = QDateTime::currentDateTime();
    for (const char *bad : {"", "contact", "contact@", "a b@c.fr", "a@b.fr?cc=x@y.fr",
                            "a@b.fr&body=x", "a@b.fr#x", "a@b", "file:///etc/passwd", "a%40b@c.fr"})
        EXPECT_FALSE(ComposeChangeRequest(facts, now, QString::fromUtf8(bad))) << bad;
    EXPECT_TRUE(ComposeChangeRequest(facts, now, QStringLiteral("jean.dupont-2@photo.example.fr")));
}

TEST(ChangeRequest, FactsOfTheProgramFile)
{
    ProgramFolder folder(false);
    folder.write(QStringLiteral("optolune"), QByteArray(12345, 'x'));
    QFile file(folder.file(QStringLiteral("optolune")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime changed(QDate(2025, 11, 30), QTime(9, 5, 42));
    ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    file.close();

    const ProgramFacts facts = ReadProgramFacts(folder.file(QStringLiteral("optolune")),
                                                QStringLiteral("431207958"),
                                                QStringLiteral("Version 1.0.0.0"));
    EXPECT_EQ(facts.path, folder.file(QStringLiteral("optolune")));
    EXPECT_EQ(facts.date, QLocale::system().toString(QDate(2025, 11, 30), QLocale::ShortFormat));
    EXPECT_EQ(facts.time, QStringLiteral("9 h 5 min"));
    EXPECT_EQ(facts.size, QStringLiteral("12345 octets"));
    EXPECT_EQ(facts.windowsFolder, QString());

    // A program file that cannot be found: its facts stay empty.
    const ProgramFacts missing = ReadProgramFacts(folder.file(QStringLiteral("absent")), QString(),
                                                  QStringLiteral("Version 1.0.0.0"));
    EXPECT_EQ(missing.path, folder.file(QStringLiteral("absent")));
    EXPECT_TRUE(missing.date.isEmpty());
    EXPECT_TRUE(missing.time.isEmpty());
    EXPECT_TRUE(missing.size.isEmpty());
}

TEST(ChangeRequest, TimesAndReferences)
{
    EXPECT_EQ(HoursMinutesText(QTime(9, 5)), QStringLiteral("9 h 5 min"));
    EXPECT_EQ(HoursMinutesText(QTime(17, 20)), QStringLiteral("17 h 20 min"));
    EXPECT_EQ(HoursMinutesText(QTime(0, 0)), QStringLiteral("0 h 0 min"));
    EXPECT_EQ(GroupedByThree(QStringLiteral("431207958")), QStringLiteral("431 207 958"));
    EXPECT_EQ(GroupedByThree(QStringLiteral("1234567")), QStringLiteral("1 234 567"));
    EXPECT_EQ(GroupedByThree(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(GroupedByThree(QString()), QString());
}

TEST(Links, OnlyHttpsAddressesOpen)
{
    EXPECT_TRUE(WebLink(QStringLiteral("https://optolune.example/forum/liste1")));
    EXPECT_TRUE(WebLink(QStringLiteral("https://boutique.optolune.example/")));
    for (const char *bad : {"", "http://optolune.example/", "file:///etc/passwd", "/usr/bin/xterm",
                            "javascript:alert(1)", "https://", "https:///chemin",
                            "https://moi:secret@optolune.example/", "ftp://optolune.example/",
                            "mailto:a@b.fr", "optolune.example"})
        EXPECT_FALSE(WebLink(QString::fromUtf8(bad))) << bad;
}
