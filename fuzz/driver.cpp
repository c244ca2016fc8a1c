// A plain driver for the fuzz targets where libFuzzer is missing: runs the
// target over the files and folders given, then over -runs=N mutations of
// them (bit flips, cuts, copies and format tokens; a fixed seed, so a run
// can be repeated). -dict=FILE takes the tokens from a dictionary in
// libFuzzer's format instead of the page format's built-in ones.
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

// The linked target supplies these two functions; main calls the first once, before it looks at
// its own arguments, and the second once for each input. Inputs are all read into memory first,
// run unchanged, and then serve as the seeds of the mutations. mutate draws its choices from one
// generator passed by reference and its tokens from g_tokens, so a mutation depends on every draw
// before it as well as on its seed.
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

// Must never be empty: mutate takes a random number modulo its size.
std::vector<QByteArray> g_tokens(std::begin(kTokens), std::end(kTokens));

// The quoted tokens of a libFuzzer dictionary ("text" or name="text", with
// \\, \" and \xNN escapes; # starts a comment line).
std::vector<QByteArray> readDictionary(const QString& path)
{
    std::vector<QByteArray> tokens;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tokens;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        const int open = line.indexOf('"');
        // The last test refuses a line whose only quote both opens and closes it: for a=" the
        // quote is at 2 and size() - 1 is 2.
        if (line.startsWith('#') || open < 0 || !line.endsWith('"') || line.size() - 1 <= open)
            continue;
        QByteArray token;
        for (int i = open + 1; i < line.size() - 1; ++i) {
            // A backslash right before the closing quote has nothing to escape and is kept as it
            // is.
            if (line[i] != '\\' || i + 1 >= line.size() - 1) {
                token += line[i];
            } else if (line[i + 1] == 'x' && i + 3 < line.size() - 1) {
                // For "\x41" with its quotes, i is 1 and mid(3, 2) gives 41, so byte 65 is added;
                // i moves to 4 and the loop steps on to the closing quote.
                token += char(line.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                token += line[++i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    const int steps = 1 + int(random() % 8);
    for (int i = 0; i < steps; ++i) {
        // The + 1 lets a position fall just past the last byte, so that inserts can also append.
        const int at = bytes.isEmpty() ? 0 : int(random() % uint32_t(bytes.size() + 1));
        switch (random() % 5) {
        case 0:
            // Since at may equal the size, the modulo wraps that case to byte 0.
            if (!bytes.isEmpty())
                bytes[at % bytes.size()] = char(bytes[at % bytes.size()] ^ char(1 << (random() % 8)));
            break;
        case 1:
            bytes.remove(at, int(random() % 64));
            break;
        case 2:
            bytes.insert(at, g_tokens[random() % g_tokens.size()]);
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
    // Steps may grow the input, so the cap comes after them; it equals the largest size the remote
    // page target still parses.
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
        if (std::strncmp(argv[i], "-dict=", 6) == 0) {
            std::vector<QByteArray> tokens = readDictionary(QFile::decodeName(argv[i] + 6));
            // An empty list also stands for a file that could not be opened.
            if (tokens.empty()) {
                std::fprintf(stderr, "no tokens in %s\n", argv[i] + 6);
                return 1;
            }
            g_tokens = std::move(tokens);
            continue;
        }
        const QString path = QFile::decodeName(argv[i]);
        QStringList files;
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files << it.next();
            // Directory order is unspecified, and the order of inputs decides which one each run
            // mutates.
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
    // One empty input keeps the modulo below valid and gives mutations something to grow from.
    if (inputs.empty())
        inputs.push_back(QByteArray());
    for (const QByteArray& input : inputs)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));

    std::mt19937 random(20240601u);
    for (long run = 0; run < runs; ++run) {
        // Seeds take turns: with 3 inputs, runs 0 to 3 use 0, 1, 2, 0. Each run starts from the
        // unchanged seed, not from an earlier mutation.
        const QByteArray input = mutate(inputs[size_t(run) % inputs.size()], random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
    }
    std::printf("ran %zu inputs and %ld mutations\n", inputs.size(), runs);
    return 0;
}
