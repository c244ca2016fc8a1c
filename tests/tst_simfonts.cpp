// The simulator's own font configuration, made before the application as the
// program makes it: Qt lists only the phone's fonts, and they hold the
// letters of every language the phone speaks.
#include "SimFonts.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QtTest>

class tst_simfonts : public QObject {
    Q_OBJECT
public:
    explicit tst_simfonts(bool bInUse) : m_bInUse(bInUse) {}

private slots:
    void init();
    void onlyThePhonesFonts();
    void lettersOfEveryLanguage_data();
    void lettersOfEveryLanguage();

private:
    const bool m_bInUse;
};

void tst_simfonts::init()
{
    // The configuration is left alone on a machine without the fonts.
    if (!QFileInfo::exists(QStringLiteral("/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf")))
        QSKIP("the phone's fonts are not installed");
    QVERIFY(m_bInUse);
}

void tst_simfonts::onlyThePhonesFonts()
{
    QStringList families = QFontDatabase().families();
    families.sort();
    // Beside the generic names Qt gives the fonts that fontconfig picks for them.
    QCOMPARE(families, (QStringList{"DejaVu Sans", "Droid Sans Fallback", "Monospace", "Sans Serif", "Serif"}));
    QVERIFY(QFontDatabase().isSmoothlyScalable(QStringLiteral("DejaVu Sans"), QStringLiteral("Bold")));
}

void tst_simfonts::lettersOfEveryLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("de") << QStringLiteral("Schließen, Größe");
    QTest::newRow("fr") << QStringLiteral("Répertoire, Sonnerie prédéfinie");
    QTest::newRow("es") << QStringLiteral("Añadir, Número");
    QTest::newRow("it") << QStringLiteral("Modalità, Più");
    QTest::newRow("ru") << QStringLiteral("Телефонная книга");
    QTest::newRow("zh_CN") << QStringLiteral("全部家人朋友同事");
}

// Every letter is in the phone's font or in the one Qt falls back to for the
// Chinese letters, none drawn as the box of a missing letter.
void tst_simfonts::lettersOfEveryLanguage()
{
    QFETCH(QString, text);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    font.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    const QFontMetrics fallback(QFont(QStringLiteral("Droid Sans Fallback")));
    for (const QChar letter : text) {
        if (letter.isLetter())
            QVERIFY2(metrics.inFont(letter) || fallback.inFont(letter), qPrintable(QString(letter)));
    }
}

int main(int argc, char* argv[])
{
    const bool bInUse = simFonts::usePhoneFonts();
    QApplication app(argc, argv);
    tst_simfonts test(bInUse);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_simfonts.moc"
