#include "SimFonts.h"

#include <fontconfig/fontconfig.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace simFonts {

namespace {

// The fonts of the phone's screens, as Debian's fonts-dejavu-core and
// fonts-droid-fallback install them (scripts/install-deps.sh).
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

}  // namespace

bool usePhoneFonts()
{
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH"))
        return false;
    for (const char* file : kFontFiles) {
        if (::access(file, R_OK) != 0)
            return false;
    }
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // The folders of the files, read from fontconfig's caches as the
    // system's configuration reads them; of their fonts only the files (a
    // folder may hold more, such as DejaVu's other faces). The rendering is
    // Debian's default: grey antialiasing, slight hinting.
    std::string dirs, files;
    for (const char* file : kFontFiles) {
        const std::string path(file);
        const std::string dir = "<dir>" + path.substr(0, path.rfind('/')) + "</dir>";
        if (dirs.find(dir) == std::string::npos)
            dirs += dir;
        files += "<glob>" + path + "</glob>";
    }
    const std::string xml = "<fontconfig>" + dirs
                            + "<cachedir>/var/cache/fontconfig</cachedir>"
                              "<cachedir prefix=\"xdg\">fontconfig</cachedir>"
                              "<selectfont><rejectfont><glob>*</glob></rejectfont><acceptfont>"
                            + files
                            + "</acceptfont></selectfont>"
                              "<match target=\"font\">"
                              "<edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>"
                              "<edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>"
                              "<edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>"
                              "<edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>"
                              "</match>"
                              "</fontconfig>";
    const bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcTrue)
                    && FcConfigBuildFonts(config);
    if (!ok || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return true;
}

}  // namespace simFonts
