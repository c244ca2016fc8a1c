// A plain driver for the fuzz targets where libFuzzer is missing: runs the
// target over the files and folders given, then over -runs=N mutations of
// them (bit flips, cuts, copies and format tokens; a fixed seed, so a run
// can be repeated).
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

const char* const kTokens[] = {
    "<IPPhoneDirectory>", "</IPPhoneDirectory>", "<IPPhoneMenu>", "</IPPhoneMenu>", "<Title>", "</Title>",
    "<MenuItem>", "</MenuItem>", "<DirectoryEntry>", "</DirectoryEntry>", "<SoftKeyItem>", "</SoftKeyItem>",
    "<Name>", "</Name>", "<URL>", "</URL>", "<Telephone>", "</Telephone>", "<Tip>", "</Tip>", " name=\"Name\"",
    " name=\"Mobile\"", " name=\"office\"", "<![CDATA[", "]]>", "&amp;", "&#x10FFFF;", "<!DOCTYPE a [<!ENTITY e \"x\">]>",
    "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x93\x9e", "\xe2\x82", "\xff", "#SEARCH", "name=", "<?xml version=\"1.0\"?>",
};

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    const int steps = 1 + int(random() % 8);
    for (int i = 0; i < steps; ++i) {
        const int at = bytes.isEmpty() ? 0 : int(random() % uint32_t(bytes.size() + 1));
        switch (random() % 5) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at % bytes.size()] = char(bytes[at % bytes.size()] ^ char(1 << (random() % 8)));
            break;
        case 1:
            bytes.remove(at, int(random() % 64));
            break;
        case 2:
            bytes.insert(at, kTokens[random() % (sizeof kTokens / sizeof kTokens[0])]);
            break;
        case 3:
            if (!bytes.isEmpty()) {
                const int from = int(random() % uint32_t(bytes.size()));
                bytes.insert(at, bytes.mid(from, int(random() % 256)));
            }
            break;
        default:
            bytes.insert(at, char(random() % 256));
            break;
        }
    }
    return bytes.left(204800);
}

}  // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    long runs = 0;
    std::vector<QByteArray> inputs;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            runs = std::strtol(argv[i] + 6, nullptr, 10);
            continue;
        }
        const QString path = QFile::decodeName(argv[i]);
        QStringList files;
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            files.sort();
        } else {
            files << path;
        }
        for (const QString& name : files) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                inputs.push_back(file.readAll());
        }
    }
    if (inputs.empty())
        inputs.push_back(QByteArray());
    for (const QByteArray& input : inputs)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));

    std::mt19937 random(20240601u);
    for (long run = 0; run < runs; ++run) {
        const QByteArray input = mutate(inputs[size_t(run) % inputs.size()], random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    std::printf("ran %zu inputs and %ld mutations\n", inputs.size(), runs);
    return 0;
}
