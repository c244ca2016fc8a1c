#include "LanguageHelper.h"

#include "hoststate.h"
#include "kor_file.h"
#include "kor_registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTranslator>

namespace {

const char* const CONTEXT = "PhoneBook";

// Marks every text that passes through a translation, whatever its context,
// so that texts a screen shows without translating stand out.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        return sourceText ? QStringLiteral("[[") + QString::fromUtf8(sourceText) + QStringLiteral("]]")
                          : QString();
    }

    bool isEmpty() const override { return false; }
};

// Owned by the application object, so they go with it.
QPointer<QTranslator> s_pLanguage;
QPointer<PseudoTranslator> s_pPseudo;

}  // namespace

QString CLanguageHelper::Translate(const char* lpszText)
{
    if (!lpszText)
        return QString();
    return QCoreApplication::translate(CONTEXT, lpszText);
}

QString CLanguageHelper::Translate(const QString& text)
{
    return Translate(text.toUtf8().constData());
}

bool CLanguageHelper::LoadLanguage(const char* lpszName)
{
    if (!lpszName || !*lpszName || !QCoreApplication::instance())
        return false;
    const QString name = QString::fromUtf8(lpszName);
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QString file = phonePath(QStringLiteral("/phone/resource/lang/") + name + QStringLiteral(".qm"));
    if (!QFileInfo(file).isFile())
        return false;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    if (s_pLanguage) {
        QCoreApplication::removeTranslator(s_pLanguage);
        delete s_pLanguage.data();
    }
    s_pLanguage = translator;
    QCoreApplication::installTranslator(s_pLanguage);
    // The translator installed last is asked first: the pseudo translator
    // stays in front of a language loaded while it is on.
    if (s_pPseudo) {
        QCoreApplication::removeTranslator(s_pPseudo);
        QCoreApplication::installTranslator(s_pPseudo);
    }
    return true;
}

QString CLanguageHelper::GetLanguageName()
{
    const QString name = toQString(korGetRegistryString("/rundata/config/user/user.ini", "Language", "Name", ""))
                             .trimmed()
                             .toLower();
    return name.isEmpty() ? QStringLiteral("en") : name;
}

CLanguageHelper* GetLanguageHelper()
{
    static CLanguageHelper s_helper;
    return &s_helper;
}

void hostApplyPseudoTranslation(bool bOn)
{
    if (bOn && !s_pPseudo && QCoreApplication::instance()) {
        s_pPseudo = new PseudoTranslator(QCoreApplication::instance());
        QCoreApplication::installTranslator(s_pPseudo);
    } else if (!bOn && s_pPseudo) {
        QCoreApplication::removeTranslator(s_pPseudo);
        delete s_pPseudo.data();
    }
}
