#include "transfer.h"

#include "kor_trace.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

hostTransfer::~hostTransfer() = default;

namespace {

using NewTransfer = hostTransfer* (*)();

// The transfers' library lies beside this one, in the build tree as in an
// installation.
NewTransfer loadTransfers()
{
    Dl_info self {};
    if (!dladdr(reinterpret_cast<void*>(&hostNewTransfer), &self) || !self.dli_fname) {
        korTrace(1, "download: the host library's own file is not known");
        return nullptr;
    }
    const QString folder = QFileInfo(QFile::decodeName(self.dli_fname)).absolutePath();
    const QByteArray file = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(PHONEHOST_TRANSFER_LIBRARY));
    // libcurl brings GnuTLS along (for protocols the downloads never use),
    // and GnuTLS sets itself up as it loads: priorities, PKCS #11 modules,
    // random generator, 0.6 MB resident. The directory client initialises it
    // itself when an ldaps:// or StartTLS search first needs it, so the load
    // skips that. The variable is read only while the library loads; it is
    // taken away again so that programs started later do not inherit it.
    const bool skipTlsInit = qEnvironmentVariableIsEmpty("GNUTLS_NO_IMPLICIT_INIT");
    if (skipTlsInit)
        qputenv("GNUTLS_NO_IMPLICIT_INIT", "1");
    void* library = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    if (skipTlsInit)
        qunsetenv("GNUTLS_NO_IMPLICIT_INIT");
    if (!library) {
        korTrace(1, "download: %s not loaded: %s", file.constData(), dlerror());
        return nullptr;
    }
    auto make = reinterpret_cast<NewTransfer>(dlsym(library, "phonehostNewTransfer"));
    if (!make)
        korTrace(1, "download: %s makes no transfers", file.constData());
    return make;
}

}  // namespace

std::unique_ptr<hostTransfer> hostNewTransfer()
{
    // Loaded once, by whichever thread downloads first; never unloaded.
    static const NewTransfer make = loadTransfers();
    return std::unique_ptr<hostTransfer>(make ? make() : nullptr);
}
