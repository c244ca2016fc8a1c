#include "SimThemePictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QVector>

#include <memory>

#include <zlib.h>

namespace {

enum class Kind { Background, TopBar, Button, Icon, BigIcon, Arrow, Tab, Line, Marker, Panel };

struct Picture {
    const char* path;  // inside the theme folder
    Kind kind;
    int width;
    int height;
    QRgb colour;
    const char* glyph;
};

// Button pictures come in three states: 01 normal, 02 pressed, 03 disabled.
const Picture kPictures[] = {
    {"general/gen_bg.jpg", Kind::Background, 800, 480, 0xff1d3557, ""},
    {"general/gen_top_bg.png", Kind::TopBar, 800, 50, 0xff274c77, ""},
    {"general/gen_line.png", Kind::Line, 3, 390, 0xff8da9c4, ""},
    {"general/mb_bg_s.png", Kind::Panel, 400, 200, 0xfff1f5f9, ""},
    {"general/gl_phonebook.png", Kind::Icon, 38, 38, 0xff2a9d8f, "P"},
    {"general/gl_remotephonebook.png", Kind::Icon, 38, 38, 0xffe76f51, "R"},
    {"general/icon_search.png", Kind::Icon, 38, 38, 0xff6c757d, "?"},
    {"general/btn_play_bg01.png", Kind::Marker, 35, 35, 0xfff4a261, ""},
    {"general/btn_dss_fg02.png", Kind::Icon, 35, 35, 0xff43aa8b, "@"},
    // The home screen's tiles.
    {"general/home_phonebook.png", Kind::BigIcon, 96, 96, 0xff2a9d8f, "\u260E"},
    {"general/home_remotephonebook.png", Kind::BigIcon, 96, 96, 0xffe76f51, "\u21C4"},
    {"general/home_callhistory.png", Kind::BigIcon, 96, 96, 0xff577590, "\u21BB"},
    {"contact/icon_contact.png", Kind::Icon, 35, 35, 0xff577590, "1"},
    {"contact/icon_friend.png", Kind::Icon, 35, 35, 0xff43aa8b, "2"},
    {"contact/icon_blacklist.png", Kind::Icon, 35, 35, 0xff6d597a, "3"},
    {"contact/icon_family.png", Kind::Icon, 35, 35, 0xfff9844a, "4"},
    {"contact/icon_contact_b.png", Kind::BigIcon, 130, 130, 0xff577590, "1"},
    {"contact/icon_friend_b.png", Kind::BigIcon, 130, 130, 0xff43aa8b, "2"},
    {"contact/icon_blacklist_b.png", Kind::BigIcon, 130, 130, 0xff6d597a, "3"},
    {"contact/icon_family_b.png", Kind::BigIcon, 130, 130, 0xfff9844a, "4"},
    // A tab is 128 pixels wide plus 10 of padding on either side.
    {"grouplist/gl_select_hd.png", Kind::Tab, 148, 46, 0xff3a86ff, ""},
    {"grouplist/gl_unselect_hd.png", Kind::Tab, 148, 46, 0xff33415c, ""},
    {"grouplist/gl_arrow_l01.png", Kind::Arrow, 25, 25, 0xffd9e2ec, "<"},
    {"grouplist/gl_arrow_l02.png", Kind::Arrow, 25, 25, 0xfff4a261, "<"},
    {"grouplist/gl_arrow_r01.png", Kind::Arrow, 25, 25, 0xffd9e2ec, ">"},
    {"grouplist/gl_arrow_r02.png", Kind::Arrow, 25, 25, 0xfff4a261, ">"},
};

struct ButtonFamily {
    const char* stem;
    int width;
    int height;
    QRgb colour;
    const char* glyph;  // drawn on the button; the dialogs give these buttons no text
};

const ButtonFamily kButtons[] = {
    {"btn_normal_bg_m", 160, 40, 0xff3a506b, ""},
    {"btn_dial_bg_b", 150, 150, 0xff2a9d8f, "\u260E"},
    {"btn_dial_bg_s", 54, 54, 0xff2a9d8f, "\u260E"},
    {"btn_delete_bg", 56, 32, 0xff9d0208, "\u232B"},
    {"btn_back_bg", 78, 40, 0xff3a506b, "\u21A9"},
    {"btn_ok_bg", 70, 40, 0xff2a9d8f, "\u2713"},
    {"btn_cancel_bg", 70, 40, 0xff9d0208, "\u2717"},
};

QImage draw(Kind kind, int w, int h, QColor colour, const QString& glyph)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, w, h);
    switch (kind) {
    case Kind::Background: {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, colour.lighter(130));
        g.setColorAt(1, colour.darker(160));
        p.fillRect(all, g);
        break;
    }
    case Kind::TopBar: {
        QLinearGradient g(0, 0, 0, h);
        g.setColorAt(0, colour.lighter(140));
        g.setColorAt(1, colour);
        p.fillRect(all, g);
        p.setPen(colour.lighter(180));
        p.drawLine(0, h - 1, w, h - 1);
        break;
    }
    case Kind::Button: {
        p.setPen(colour.lighter(160));
        p.setBrush(colour);
        p.drawRoundedRect(all.adjusted(1, 1, -1, -1), 8, 8);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qMin(w, h) * 3 / 5);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(all, Qt::AlignCenter, glyph);
        break;
    }
    case Kind::Icon:
    case Kind::BigIcon: {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawEllipse(all.adjusted(1, 1, -1, -1));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(h / 2);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(all, Qt::AlignCenter, glyph);
        break;
    }
    case Kind::Arrow: {
        QPainterPath path;
        const bool left = glyph == QLatin1String("<");
        path.moveTo(left ? w * 0.7 : w * 0.3, h * 0.2);
        path.lineTo(left ? w * 0.3 : w * 0.7, h * 0.5);
        path.lineTo(left ? w * 0.7 : w * 0.3, h * 0.8);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
        break;
    }
    case Kind::Tab:
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(1, 1, w - 2, h + 8), 6, 6);
        break;
    case Kind::Line:
        p.fillRect(all, colour);
        break;
    case Kind::Marker: {
        QPainterPath path;
        path.moveTo(w * 0.3, h * 0.2);
        path.lineTo(w * 0.8, h * 0.5);
        path.lineTo(w * 0.3, h * 0.8);
        path.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
        break;
    }
    case Kind::Panel:
        p.setPen(QColor(0x8d, 0xa9, 0xc4));
        p.setBrush(colour);
        p.drawRoundedRect(all.adjusted(1, 1, -1, -1), 14, 14);
        break;
    }
    return image;
}

// The picture with a colour table of its own colours, when it has at most
// 256 of them; else a null image. Read back it gives the same pixels, and a
// PNG file of it is read in about a third of the instructions of one with
// four bytes a pixel (the phone reads every picture at each start).
QImage withColourTable(const QImage& picture)
{
    const QImage plain = picture.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(plain.size(), QImage::Format_Indexed8);
    QVector<QRgb> colours;
    QHash<QRgb, uchar> index;
    for (int y = 0; y < plain.height(); ++y) {
        const auto* pixel = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        // Most pixels have the colour of the one before.
        QRgb last = 0;
        uchar lastIndex = 0;
        for (int x = 0; x < plain.width(); ++x) {
            if (x == 0 || pixel[x] != last) {
                auto known = index.constFind(pixel[x]);
                if (known == index.constEnd()) {
                    if (colours.size() == 256)
                        return QImage();
                    known = index.insert(pixel[x], uchar(colours.size()));
                    colours.append(pixel[x]);
                }
                last = pixel[x];
                lastIndex = *known;
            }
            out[x] = lastIndex;
        }
    }
    indexed.setColorTable(colours);
    return indexed;
}

void appendBigEndian(QByteArray* pBytes, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        pBytes->append(char(value >> shift));
}

void appendChunk(QByteArray* pFile, const char* type, const QByteArray& data)
{
    appendBigEndian(pFile, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    pFile->append(typed);
    appendBigEndian(pFile, quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.constData()),
                                         uInt(typed.size()))));
}

// A PNG file of the picture in four bytes a pixel whose rows are stored as
// they are: a reader inflates them and has no row filters to undo (the
// filters an encoder picks for drawn pictures cost a reader four times the
// inflating).
QByteArray unfilteredPng(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const int rowBytes = rgba.width() * 4;
    QByteArray rows;
    rows.reserve((rowBytes + 1) * rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0');  // filter type None
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes);
    }
    uLongf packedSize = compressBound(uLong(rows.size()));
    QByteArray packed(int(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.constData()),
                  uLong(rows.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return QByteArray();
    packed.truncate(int(packedSize));

    QByteArray header;
    appendBigEndian(&header, quint32(rgba.width()));
    appendBigEndian(&header, quint32(rgba.height()));
    header.append("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter choice, not interlaced
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(&file, "IHDR", header);
    appendChunk(&file, "IDAT", packed);
    appendChunk(&file, "IEND", QByteArray());
    return file;
}

bool savePicture(const QImage& picture, const QString& file)
{
    if (!file.endsWith(QLatin1String(".png")))
        return picture.save(file);
    const QImage indexed = withColourTable(picture);
    if (!indexed.isNull())
        return indexed.save(file);
    const QByteArray png = unfilteredPng(picture);
    QFile out(file);
    return !png.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(png) == png.size() && out.flush();
}

// Draws the picture only when the file is missing: drawing every picture
// again at each start would cost a good part of the start-up.
template <class Draw>
bool drawIfMissing(const QString& file, Draw draw)
{
    if (QFileInfo::exists(file))
        return true;
    QDir().mkpath(QFileInfo(file).absolutePath());
    return savePicture(draw(), file);
}

// Calls visit(file, draw) for every picture of the theme, where draw()
// gives the picture.
template <class Visit>
void forEachPicture(const QString& themeFolder, Visit visit)
{
    for (const Picture& picture : kPictures) {
        visit(themeFolder + QLatin1Char('/') + QLatin1String(picture.path), [&picture] {
            return draw(picture.kind, picture.width, picture.height, QColor::fromRgba(picture.colour),
                        QString::fromUtf8(picture.glyph));
        });
    }
    for (const ButtonFamily& button : kButtons) {
        const QColor normal = QColor::fromRgba(button.colour);
        const QColor states[3] = {normal, normal.lighter(140), QColor(0x6c, 0x75, 0x7d)};
        for (int state = 0; state < 3; ++state) {
            const QString file = QStringLiteral("%1/button/%2%3.png").arg(themeFolder, QLatin1String(button.stem)).arg(state + 1, 2, 10, QLatin1Char('0'));
            visit(file, [&] {
                return draw(Kind::Button, button.width, button.height, states[state], QString::fromUtf8(button.glyph));
            });
        }
    }
}

}  // namespace

bool drawThemePictures(const QString& themeFolder)
{
    bool allPresent = true;
    forEachPicture(themeFolder, [&allPresent](const QString& file, const auto&) {
        allPresent = allPresent && QFileInfo::exists(file);
    });
    if (allPresent)
        return true;
    // Drawn on a thread of its own, waited for: the glyphs of the big sizes
    // drawn here are cached with the fonts of the thread that draws them,
    // and a thread's fonts go with it (on the GUI thread they would stay,
    // half a megabyte, for the whole run).
    bool ok = false;
    std::unique_ptr<QThread> drawing(QThread::create([&ok, &themeFolder] {
        ok = true;
        forEachPicture(themeFolder, [&ok](const QString& file, const auto& draw) { ok = drawIfMissing(file, draw) && ok; });
    }));
    drawing->start();
    drawing->wait();
    return ok;
}
