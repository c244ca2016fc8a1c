#include "LanguageHelper.h"

#include "hoststate.h"
#include "kor_file.h"
#include "kor_registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTranslator>
#include <QWidget>

#include <dlfcn.h>
#include <sys/stat.h>

#include <map>
#include <memory>

namespace {

const char* const CONTEXT = "PhoneBook";
const char* const USER_INI = "/rundata/config/user/user.ini";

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

// What a file was when last looked at: a settings file written anew is a new
// inode (settings are written through a rename), another size or time stamp.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified = 0; // nanoseconds

    static FileStamp of(const QString& path)
    {
        FileStamp stamp;
        struct stat info;
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return stamp;
        stamp.exists = true;
        stamp.device = info.st_dev;
        stamp.inode = info.st_ino;
        stamp.size = info.st_size;
        stamp.modified = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        return stamp;
    }
    bool operator==(const FileStamp& other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode && size == other.size
            && modified == other.modified;
    }
};

// The folder of the module's catalogues ("phonebook_<code>.qm"): the build
// tree's while this library runs from the build tree (tests, the simulator),
// else the data folder of the installation this library belongs to.
QString catalogueFolder()
{
    static const QString s_folder = [] {
        Dl_info info;
        if (dladdr(reinterpret_cast<void*>(&catalogueFolder), &info) && info.dli_fname) {
            const QString libraryFolder = QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
            if (libraryFolder == QFileInfo(QStringLiteral(PHONEHOST_BUILD_DIR)).canonicalFilePath())
                return QStringLiteral(PHONEBOOK_TRANSLATIONS_BUILD_DIR);
            if (!libraryFolder.isEmpty())
                return QDir::cleanPath(libraryFolder + QStringLiteral("/" PHONEBOOK_TRANSLATIONS_FROM_LIBDIR));
        }
        return QStringLiteral(PHONEBOOK_TRANSLATIONS_INSTALL_DIR);
    }();
    return s_folder;
}

// The phone's language: asks the catalogue of the language the setting
// names, and loads another when the setting has changed (looked at on every
// text the GUI thread translates, by the settings file's stamp). English, the
// sources, when the setting names no language with a catalogue. Installed as
// the application starts, before anything is translated, so that the texts
// of every form come in the language set now; the pseudo translator is asked
// before it.
class LanguageFollower : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        QMutexLocker lock(&m_mutex);
        followSetting();
        return m_pCatalogue ? m_pCatalogue->translate(context, sourceText, disambiguation, n) : QString();
    }

    bool isEmpty() const override { return false; }

    // Takes up a change of the setting now, outside any translation: the
    // windows hear of a new language at once.
    void followSettingNow()
    {
        QMutexLocker lock(&m_mutex);
        m_bAnnounceNow = true;
        followSetting();
        m_bAnnounceNow = false;
    }

    // A catalogue file loaded by name; it is asked until the setting changes.
    bool load(const QString& file)
    {
        auto catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load(file))
            return false;
        QMutexLocker lock(&m_mutex);
        followSetting();
        m_pNamed = std::move(catalogue);
        m_pCatalogue = m_pNamed.get();
        announceChange();
        return true;
    }

private:
    void followSetting() const
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app || QThread::currentThread() != app->thread())
            return;
        const QString path = phonePath(QLatin1String(USER_INI));
        const FileStamp stamp = FileStamp::of(path);
        if (m_bFollowed && path == m_strPath && stamp == m_stamp)
            return;
        m_bFollowed = true;
        m_strPath = path;
        m_stamp = stamp;
        const QString language = CLanguageHelper::GetLanguageName();
        if (language == m_strLanguage)
            return;
        m_strLanguage = language;
        m_pCatalogue = catalogueOf(language);
        announceChange();
    }

    // The catalogue of a language, or null for English and a language that
    // has none. Each is loaded once and kept: a translator must not be
    // deleted while a text is being translated.
    QTranslator* catalogueOf(const QString& language) const
    {
        auto known = m_catalogues.find(language);
        if (known == m_catalogues.end()) {
            auto catalogue = std::make_unique<QTranslator>();
            const QLocale locale(language);
            // QLocale takes a code it does not know for C; English needs no
            // catalogue.
            const bool loaded = locale.language() != QLocale::C && locale.language() != QLocale::English
                && catalogue->load(locale, QStringLiteral("phonebook"), QStringLiteral("_"), catalogueFolder());
            known = m_catalogues.emplace(language, Catalogue{std::move(catalogue), loaded}).first;
        }
        return known->second.loaded ? known->second.translator.get() : nullptr;
    }

    // Windows that retranslate themselves hear of the new language: at once
    // when no text is being translated, else once the texts being looked up
    // now are done.
    void announceChange() const
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (!app)
            return;
        if (!m_bAnnounceNow) {
            QCoreApplication::postEvent(app, new QEvent(QEvent::LanguageChange));
            return;
        }
        if (!qobject_cast<QApplication*>(app))
            return;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(window, &change);
        }
    }

    struct Catalogue {
        std::unique_ptr<QTranslator> translator;
        bool loaded = false;
    };
    mutable QRecursiveMutex m_mutex;
    mutable bool m_bAnnounceNow = false;
    mutable std::map<QString, Catalogue> m_catalogues;
    std::unique_ptr<QTranslator> m_pNamed;
    mutable QTranslator* m_pCatalogue = nullptr;
    mutable bool m_bFollowed = false;
    mutable QString m_strPath;
    mutable FileStamp m_stamp;
    mutable QString m_strLanguage;
};

// Owned by the application object, so they go with it.
QPointer<LanguageFollower> s_pLanguage;
QPointer<PseudoTranslator> s_pPseudo;

// A window about to be shown comes up in the language set now, even when
// nothing has been translated since the setting changed: a dialog made
// earlier retranslates its texts (QEvent::LanguageChange) before it shows.
class WindowShowWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (event->type() == QEvent::Show && s_pLanguage && obj->isWidgetType()
            && static_cast<QWidget*>(obj)->isWindow())
            s_pLanguage->followSettingNow();
        return false;
    }
};

void installLanguageFollower()
{
    if (s_pLanguage)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    s_pLanguage = new LanguageFollower(app);
    QCoreApplication::installTranslator(s_pLanguage);
    app->installEventFilter(new WindowShowWatch(app));
    // The translator installed last is asked first.
    if (s_pPseudo) {
        QCoreApplication::removeTranslator(s_pPseudo);
        QCoreApplication::installTranslator(s_pPseudo);
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installLanguageFollower)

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
    installLanguageFollower();
    return s_pLanguage->load(file);
}

QString CLanguageHelper::GetLanguageName()
{
    const QString name = toQString(korGetRegistryString(USER_INI, "Language", "Name", "")).trimmed().toLower();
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
