// libFuzzer target for the updater's reader of Update.xml: any bytes must either give settings or
// an UpdateXmlError. Findings: a crash, a sanitizer report, any other exception, or settings that
// break what the reader promises (a path that leaves the folder, digests or sizes not one per file,
// a file address that is not http or https).
#include "updater/UpdateSettings.h"
#include "updater/UpdateXmlError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray xml = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const vorlan::updater::UpdateSettings settings = vorlan::updater::ParseUpdateSettings(xml);
        if (settings.Files.size() != settings.Digests.size() ||
            settings.Files.size() != settings.Sha256Digests.size() ||
            settings.Files.size() != settings.Sizes.size())
            std::abort();
        for (const QString& path : settings.Files)
            if (vorlan::updater::EscapesFolder(path) || path.contains(QLatin1Char('\\')) ||
                !vorlan::updater::IsWebAddress(settings.RemoteLocation + path))
                std::abort();
    } catch (const vorlan::updater::UpdateXmlError&) {
    }
    return 0;
}
