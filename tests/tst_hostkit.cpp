// The desktop host's widget kit, driven as the dialogs and a person drive it.

#include "testsupport.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "MyWidget.h"
#include "PopupDialog.h"
#include "hostcontrol.h"
#include "kor_file.h"
#include "kor_string.h"
#include "qButtonBar.h"
#include "qComboItems.h"
#include "qIME.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"
#include "qTopBar.h"
#include "soundPreview.h"
#include "xMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <future>
#include <map>

namespace {

// Counts the clicks that reach each of its slots.
class Receiver : public QObject {
    Q_OBJECT
public:
    // The tests read both counters directly. Two of them are needed to tell a slot that was
    // replaced from one that stayed connected beside the new one.
    int a = 0;
    int b = 0;
public slots:
    // Connected by name through SLOT(), so renaming it breaks the connections at run time, not at
    // compile time.
    void onA() { ++a; }
    void onB() { ++b; }
};

// Retranslates on a language change, as a designer-generated form does.
class RetranslatingLabel : public QLabel {
public:
    // Sets the text at once, as no language event arrives for the language already in use.
    RetranslatingLabel() { retranslate(); }

protected:
    // The base class still gets the event afterwards, since QLabel reacts to other changes, such
    // as the font, here too.
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QLabel::changeEvent(event);
    }

private:
    // The context is spelled out because the class has no Q_OBJECT of its own, so tr() would look
    // under QLabel's context.
    void retranslate() { setText(QCoreApplication::translate("dlgGroupManager", "Group Name")); }
};

class PopupProbe : public QWidget {
public:
    // One test alone uses this type, so whatever instance PopupDialog() keeps for it is made and
    // deleted there.
    explicit PopupProbe(QWidget* parent) : QWidget(parent) {}
};

// A compiled translation file holding one context's messages, in the binary
// layout the Qt translator reads: a hash table of (hash, offset) pairs sorted
// by hash, and the messages the offsets point at.
QByteArray makeQm(const QByteArray& context, const std::map<QByteArray, QString>& messages)
{
    // Must give the same value as the Qt translator computes for a source text, or the look-up
    // misses. The top four bits are folded back into bits 4 to 7 and then cleared, so the result
    // stays below 2^28. "Back" gives 0x42, 0x481, 0x4873 and finally 0x4879b.
    auto elfHash = [](const QByteArray& text) {
        quint32 h = 0;
        for (const char c : text) {
            h = (h << 4) + static_cast<uchar>(c);
            const quint32 g = h & 0xf0000000u;
            if (g)
                h ^= g >> 24;
            h &= ~g;
        }
        // Zero is replaced by 1, so the empty text hashes to 1.
        return h ? h : 1u;
    };
    QByteArray messageBlock;
    QList<QPair<quint32, quint32>> hashes;
    for (const auto& message : messages) {
        // The offset is the block's size before this message is appended: 0 for the first message,
        // the end of the previous one after that.
        hashes.append(qMakePair(elfHash(message.first), quint32(messageBlock.size())));
        QDataStream out(&messageBlock, QIODevice::WriteOnly | QIODevice::Append);
        out.setByteOrder(QDataStream::BigEndian);
        QByteArray translation;
        for (const QChar ch : message.second) {
            // The translation is written as UTF-16 with the high byte first: ü (U+00FC) becomes 00
            // FC, and "Zurück" takes 12 bytes.
            translation += char(ch.unicode() >> 8);
            translation += char(ch.unicode() & 0xff);
        }
        // Each part of a message is a tag byte, a 32-bit length and that many bytes: translation,
        // source text, then context. The closing tag has neither length nor data.
        out << quint8(3) << quint32(translation.size());
        out.writeRawData(translation.constData(), translation.size());
        out << quint8(6) << quint32(message.first.size());
        out.writeRawData(message.first.constData(), message.first.size());
        out << quint8(7) << quint32(context.size());
        out.writeRawData(context.constData(), context.size());
        out << quint8(1);
    }
    // The translator searches the table by halving it, so the pairs must be in ascending order of
    // hash; the map delivers them in order of text.
    std::sort(hashes.begin(), hashes.end());
    QByteArray hashBlock;
    {
        QDataStream out(&hashBlock, QIODevice::WriteOnly);
        for (const auto& hash : hashes)
            out << hash.first << hash.second;
    }
    QByteArray qm;
    QDataStream out(&qm, QIODevice::WriteOnly);
    // The translator rejects data that does not open with these sixteen bytes.
    static const uchar magic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                    0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    out.writeRawData(reinterpret_cast<const char*>(magic), sizeof magic);
    // A section is a tag byte, a 32-bit length and its data. A hash and an offset take 8 bytes, so
    // two messages make a section of 16.
    out << quint8(0x42) << quint32(hashBlock.size());
    out.writeRawData(hashBlock.constData(), hashBlock.size());
    out << quint8(0x69) << quint32(messageBlock.size());
    out.writeRawData(messageBlock.constData(), messageBlock.size());
    return qm;
}

// A failed QVERIFY in a helper marks the test as failed but returns from the helper only; the
// caller goes on.
void writeImage(const TestRoot& root, const QString& phonePathName, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString path = root.file(phonePathName);
    // QImage::save() does not create folders, so an empty file is written first and the picture
    // then overwrites it.
    root.write(phonePathName, QByteArray());  // makes the folders
    QVERIFY(image.save(path, "PNG"));
}

// A picture of 320 x 30 in many colours whose rows repeat every period
// pixels (0: never).
void writeBackground(const TestRoot& root, const QString& phonePathName, int period, bool alpha,
                     bool bFewColours = false)
{
    QImage image(320, 30, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Period 2 maps x = 5 to column 1, and period 1 maps all x to column 0, which gives
            // rows of one colour. With period 0 the column is x itself, and the colours come round
            // only after 256 pixels, far beyond the 64-pixel strips the brush test expects.
            const int column = period > 0 ? x % period : x;
            // Red and alpha depend on the row, so a shift in height shows as well. Alpha runs from
            // 40 to 40 + 29 * 7 = 243: each row is translucent, none of them fully clear or
            // opaque.
            image.setPixel(x, y, qRgba(y * 8, column * 3 % 256, (column * 7 + y * 5) % 256, alpha ? 40 + y * 7 : 255));
        }
    }
    // Few colours: saved with a palette, read back one byte per pixel.
    if (bFewColours)
        image = image.convertToFormat(QImage::Format_Indexed8);
    root.write(phonePathName, QByteArray());  // makes the folders
    QVERIFY(image.save(root.file(phonePathName), "PNG"));
}

// Answers the next modal xMessageBox the way a person would, from inside the
// box's own event loop. Gives up after ten seconds, closing the box, so that
// a broken box cannot hang the test program.
class BoxAnswerer : public QObject {
public:
    enum Action { None, ClickOk, ClickCancel, PressEscape, PressEnter };

    // Has to exist before xMessageBox() is called, because that call blocks until the box closes.
    // The timers started here fire inside the box's event loop.
    explicit BoxAnswerer(Action action) : m_action(action)
    {
        connect(&m_poll, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_poll.start(10);
        // Bound to this object, so the shot is dropped when the answerer is destroyed first and
        // cannot close a later test's box.
        QTimer::singleShot(10000, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timedOut = true;
                modal->close();
            }
        });
    }
    // The future is still valid only if poll() gave up waiting for it. The thread is joined here,
    // once the box is gone.
    ~BoxAnswerer() override
    {
        if (m_records.valid())
            m_records.wait();
    }

    bool seen = false;
    // Set only when the ten-second limit had to close a modal window; a test that finds it true
    // did not get its answer in the intended way.
    bool timedOut = false;
    QString text;
    int buttonCount = 0;
    // The font of the box's first key, as drawn.
    QFont keyFont;
    // Whether the host's records could be read from another thread while the
    // box was up, and how many there were then (the box's own call included).
    bool recordsReadable = false;
    // Stays -1 when the records could not be read in time, which no real count can equal.
    int recordCountWhileShown = -1;

private:
    void poll()
    {
        // Any modal window can be active, so the box is recognised by its object name; until it
        // appears the timer simply tries again.
        QWidget* box = QApplication::activeModalWidget();
        if (seen || !box || box->objectName() != QLatin1String("xMessageBox"))
            return;
        // Set before anything else, as the timer keeps ticking and a later tick must not answer a
        // second time.
        seen = true;
        text = box->findChild<QLabel*>(QStringLiteral("labText"))->text();
        // The box's keys are those of a soft-key bar: OK is the first of the four, Cancel the
        // last.
        QPushButton* ok = box->findChild<QPushButton*>(QStringLiteral("softkey0"));
        QPushButton* cancel = box->findChild<QPushButton*>(QStringLiteral("softkey3"));
        keyFont = ok->font();
        // isVisibleTo() asks whether a key would show along with the box, so hidden keys of the
        // bar are left out: a notice counts 1, a confirmation 2.
        for (QPushButton* key : box->findChildren<QPushButton*>())
            buttonCount += key->isVisibleTo(box) ? 1 : 0;
        // Should xMessageBox() hold a lock on the records while the box is up, this read would
        // wait for the box to close. The two-second limit turns that into a failed check and not a
        // deadlock.
        m_records = std::async(std::launch::async, [] { return hostControl::messageBoxes(); });
        if (m_records.wait_for(std::chrono::seconds(2)) == std::future_status::ready) {
            recordsReadable = true;
            recordCountWhileShown = m_records.get().size();
        }
        // Comes last, because the answer may close the box, after which its widgets can no longer
        // be asked for text, font or keys.
        switch (m_action) {
        case ClickOk:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case ClickCancel:
            QTest::mouseClick(cancel, Qt::LeftButton);
            break;
        case PressEscape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case PressEnter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        // Leaves the box alone, for tests in which it has to close by itself or must not appear at
        // all.
        case None:
            break;
        }
    }

    Action m_action;
    QTimer m_poll;
    // A member and not a local: destroying a future from std::async waits for its thread, which
    // would block poll() while the box is still up.
    std::future<QList<hostControl::MessageBoxRecord>> m_records;
};

// A dialog-sized window with a placeholder frame where the designer put it,
// one widget the designer stacked under it and one over it.
struct PlaceholderForm {
    QWidget window;
    // A guarded pointer, so a test can tell whether replacing the placeholder deleted it.
    QPointer<QFrame> placeholder;
    QLabel* under;
    QLabel* over;

    PlaceholderForm()
    {
        window.resize(800, 480);
        // Siblings stack in the order of creation, so this label lies below the placeholder. It
        // spans x 350 to 449 and shares 350 to 399 with it.
        under = new QLabel(&window);
        under->setGeometry(350, 100, 100, 166);
        placeholder = new QFrame(&window);
        placeholder->setObjectName(QStringLiteral("frmBar"));
        placeholder->setGeometry(100, 100, 300, 166);
        // Created last and therefore on top. It spans x 50 to 149 and covers the placeholder's
        // part from 100 to 149.
        over = new QLabel(&window);
        over->setGeometry(50, 100, 100, 166);
    }
};

}  // namespace

// Lets the enum be a test data column. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(BoxAnswerer::Action)

class tst_hostkit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void barReplacesPlaceholder_data();
    void barReplacesPlaceholder();
    void softKeyBarKeepsKeysInPlace();
    void softKeySetButtonReplacesSlot();
    void softKeyPressActsOnlyOnUsableKeys_data();
    void softKeyPressActsOnlyOnUsableKeys();
    void barsLeaveTheFocusInTheEdit();
    void barsKeepTheDialogsFont_data();
    void barsKeepTheDialogsFont();

    void buttonConnectToRunsOnlyTheLastSlot();
    void buttonBarAlignment_data();
    void buttonBarAlignment();
    void buttonBarIgnoresIndexBeyondSlots();
    void buttonBarReplacedButtonIsDeleted();

    void imeCyclesThroughTheEditsMethods();
    void imeButtonShiftsTheFocusedEdit();
    void backspaceEditsTheFocusedEditOnly();

    void messageBoxQueuedAndSilentAnswers();
    void realMessageBoxAnswers_data();
    void realMessageBoxAnswers();
    void messageBoxTimeoutDismisses_data();
    void messageBoxTimeoutDismisses();

    void pseudoTranslationMarksEveryContext();
    void loadedLanguageTranslatesUnderPseudo();

    void imageManagerLookups_data();
    void imageManagerLookups();
    void backgroundBrushDrawsThePicture_data();
    void backgroundBrushDrawsThePicture();
    void topBarShowsItsPicture_data();
    void topBarShowsItsPicture();
    void styleSheetUrlsResolve_data();
    void styleSheetUrlsResolve();
    void brokenStyleSheetUrlsStay_data();
    void brokenStyleSheetUrlsStay();
    void styleSheetUnchangedOnTheRealRoot();
    void stateImagesAppendToTheStyleSheet();
    void isChildOfFollowsTheObjectTree_data();
    void isChildOfFollowsTheObjectTree();
    void tableLooksSelectRowsAndNeverEdit();
    void focusIsShown_data();
    void focusIsShown();

    void mediaListFillsInOrder();
    void mediaListFailures_data();
    void mediaListFailures();

    void previewLogsStartsAndStops();
    void previewRunsTheConfiguredPlayer();

    void myWidgetPassesEventsOn();
    void popupDialogsAreSharedAndDeletedAtQuit();

private:
    // Lives as long as the test object, so the pictures written once in initTestCase() serve all
    // tests.
    TestRoot m_root;
};

void tst_hostkit::initTestCase()
{
    // The image manager indexes the theme on its first look-up, so every
    // picture the tests look for is there before that.
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/bmp/top.png"), QSize(3, 2));
    // The small pictures that look-ups are expected to tell apart differ in size, so the size of a
    // result shows which file was found.
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/bmp/contact/icon_contact.png"), QSize(7, 5));
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/bmp/button/btn_ok.png"), QSize(4, 4));
    // The same name at two depths: 2 x 2 in the theme folder, 9 x 9 in its subfolder a.
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/bmp/dup.png"), QSize(2, 2));
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/bmp/a/dup.png"), QSize(9, 9));
    // Files whose names the manager refuses, there to be found if it did not.
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/bmp/..top.png"), QSize(6, 6));
    // On Unix a backslash is an ordinary character in a file name, so this file really exists
    // under that name.
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/bmp/back\\slash.png"), QSize(6, 6));
    // Backgrounds: rows of one colour, rows repeating every 2 and every 64
    // pixels, rows that never repeat; with and without an alpha channel.
    writeBackground(m_root, QStringLiteral("/phone/resource/theme/default/bmp/rows.png"), 1, false);
    writeBackground(m_root, QStringLiteral("/phone/resource/theme/default/bmp/pairs.png"), 2, false);
    writeBackground(m_root, QStringLiteral("/phone/resource/theme/default/bmp/clearpairs.png"), 2, true);
    writeBackground(m_root, QStringLiteral("/phone/resource/theme/default/bmp/wide.png"), 64, false);
    // The last argument saves this one with a palette, so it is read back in another pixel format
    // than pairs.png.
    writeBackground(m_root, QStringLiteral("/phone/resource/theme/default/bmp/bands.png"), 2, false, true);
    writeBackground(m_root, QStringLiteral("/phone/resource/theme/default/bmp/photo.png"), 0, false);
    // Outside the theme folder, one level up: reachable only through "..".
    writeImage(m_root, QStringLiteral("/phone/resource/theme/default/outside.png"), QSize(5, 5));
}

void tst_hostkit::init()
{
    hostControl::reset();
}

// --- Bars ---------------------------------------------------------------------

enum BarKind { TopBar, SoftKeyBar, ButtonBar };

void tst_hostkit::barReplacesPlaceholder_data()
{
    // The kind travels as an int, which needs no metatype registration, unlike the enum itself.
    QTest::addColumn<int>("kind");
    QTest::newRow("top bar") << int(TopBar);
    QTest::newRow("soft-key bar") << int(SoftKeyBar);
    QTest::newRow("button bar") << int(ButtonBar);
}

void tst_hostkit::barReplacesPlaceholder()
{
    QFETCH(int, kind);
    PlaceholderForm form;
    QWidget* bar = nullptr;
    switch (kind) {
    case TopBar:
        bar = qReplaceTopBar(form.placeholder, QStringLiteral("Group Manager"));
        break;
    case SoftKeyBar:
        bar = qReplaceSoftKeyBar(form.placeholder);
        break;
    case ButtonBar:
        bar = qReplaceButtonBar(form.placeholder, 3);
        break;
    }
    QVERIFY(bar);
    form.window.show();

    // The bar takes over parent, geometry and object name, so code that finds the widget by the
    // designer's name gets the bar.
    QCOMPARE(bar->parentWidget(), &form.window);
    QCOMPARE(bar->geometry(), QRect(100, 100, 300, 166));
    QCOMPARE(form.window.findChild<QWidget*>(QStringLiteral("frmBar")), bar);
    QVERIFY2(form.placeholder, "the designer tree keeps pointing at the placeholder");
    // Renamed because two widgets called frmBar would make a search by name ambiguous.
    QCOMPARE(form.placeholder->objectName(), QStringLiteral("frmBar_placeholder"));
    QVERIFY(!form.placeholder->isVisible());
    QVERIFY(bar->isVisible());

    // The bar sits where the placeholder sat among its siblings.
    QVERIFY(isChildOf(form.window.childAt(120, 150), form.over));
    // x = 120 lies in both the upper label and the bar, 250 in the bar alone, 380 in the bar and
    // the lower label. The expected owners are upper label, bar, bar. childAt() may return a child
    // of the bar, hence isChildOf().
    QVERIFY(isChildOf(form.window.childAt(250, 150), bar));
    QVERIFY(isChildOf(form.window.childAt(380, 150), bar));

    if (kind == TopBar) {
        auto* top = static_cast<qTopBar*>(bar);
        QCOMPARE(top->getlabTitle()->text(), QStringLiteral("Group Manager"));
        top->setTitle(QStringLiteral("New Contact"));
        QCOMPARE(top->title(), QStringLiteral("New Contact"));
    }
}

void tst_hostkit::softKeyBarKeepsKeysInPlace()
{
    QWidget window;
    window.resize(800, 480);
    auto* frame = new QFrame(&window);
    frame->setObjectName(QStringLiteral("labSoftKeyBar"));
    frame->setGeometry(0, 440, 800, 40);
    qSoftKeyBar* bar = qReplaceSoftKeyBar(frame);
    window.show();
    // The keys have their final geometry only after the layout has run for the shown window, and
    // the comparison below starts from it.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QList<QRect> before;
    for (int i = 0; i < qSoftKeyBar::KEY_COUNT; ++i) {
        QPushButton* key = bar->findChild<QPushButton*>(QStringLiteral("softkey%1").arg(i));
        QVERIFY(key);
        // The object name and the index must lead to the same button: the box answerer finds keys
        // by name, the dialogs by index.
        QCOMPARE(bar->GetButtonByIndex(i)->m_pButton, key);
        if (i > 0)
            QVERIFY2(key->x() > before.last().right(), "keys run from left to right");
        before.append(key->geometry());
    }
    // A hidden key leaves its gap: the others stay above their hardware keys.
    bar->GetButtonByIndex(1)->HideButton(false);
    // Gives a pending layout time to run; otherwise the positions would be compared before the
    // keys had a chance to move.
    QTest::qWait(10);
    QVERIFY(!bar->GetButtonByIndex(1)->m_pButton->isVisible());
    for (int i : {0, 2, 3})
        QCOMPARE(bar->GetButtonByIndex(i)->m_pButton->geometry(), before.at(i));
    // The argument tells whether the button is to be shown: true brings it back, false hid it
    // above.
    bar->GetButtonByIndex(1)->HideButton(true);
    QVERIFY(bar->GetButtonByIndex(1)->m_pButton->isVisible());
}

void tst_hostkit::softKeySetButtonReplacesSlot()
{
    QWidget window;
    auto* frame = new QFrame(&window);
    frame->setGeometry(0, 440, 800, 40);
    qSoftKeyBar* bar = qReplaceSoftKeyBar(frame);
    window.show();
    Receiver receiver;

    bar->SetButton(0, QStringLiteral("Edit"), QStringLiteral("Edit"), &receiver, SLOT(onA()));
    // The second call must replace name, title and connection together. Name and title differ here
    // so that a mix-up of the two shows.
    bar->SetButton(0, QStringLiteral("Save"), QStringLiteral("Save!"), &receiver, SLOT(onB()));
    qSoftButton* key = bar->GetButtonByIndex(0);
    QCOMPARE(key->m_strName, QStringLiteral("Save"));
    QCOMPARE(key->GetTitle(), QStringLiteral("Save!"));
    QCOMPARE(key->m_pButton->text(), QStringLiteral("Save!"));

    // One click runs onB() once and onA() not at all, so the first connection is gone and not
    // merely joined by the second.
    QTest::mouseClick(key->m_pButton, Qt::LeftButton);
    QCOMPARE(receiver.a, 0);
    QCOMPARE(receiver.b, 1);

    // Indexes outside the four keys change nothing.
    bar->SetButton(4, QStringLiteral("X"), QStringLiteral("X"), &receiver, SLOT(onA()));
    bar->SetButton(-1, QStringLiteral("X"), QStringLiteral("X"), &receiver, SLOT(onA()));
    QVERIFY(!bar->GetButtonByIndex(4));
    // Pressing by index takes the same route as a mouse click, which brings onB() to 2.
    QVERIFY(bar->PressKey(0));
    QCOMPARE(receiver.a, 0);
    QCOMPARE(receiver.b, 2);
}

void tst_hostkit::softKeyPressActsOnlyOnUsableKeys_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("acts");
    QTest::newRow("shown and enabled") << 2 << false << false << true;
    QTest::newRow("hidden") << 2 << true << false << false;
    QTest::newRow("disabled") << 2 << false << true << false;
    QTest::newRow("beyond the keys") << 4 << false << false << false;
    QTest::newRow("negative") << -1 << false << false << false;
}

void tst_hostkit::softKeyPressActsOnlyOnUsableKeys()
{
    QFETCH(int, index);
    QFETCH(bool, hidden);
    QFETCH(bool, disabled);
    QFETCH(bool, acts);
    QWidget window;
    auto* frame = new QFrame(&window);
    qSoftKeyBar* bar = qReplaceSoftKeyBar(frame);
    Receiver receiver;
    // All keys share one slot, so pressing the wrong key would be counted too.
    for (int i = 0; i < qSoftKeyBar::KEY_COUNT; ++i)
        bar->SetButton(i, QStringLiteral("key"), QStringLiteral("key"), &receiver, SLOT(onA()));
    // HideButton() takes "show", hence the negation: hidden = true calls HideButton(false).
    bar->GetButtonByIndex(2)->HideButton(!hidden);
    bar->GetButtonByIndex(2)->m_pButton->setEnabled(!disabled);
    // Pressed before the window is on screen, as a dialog may be.
    QCOMPARE(bar->PressKey(index), acts);
    QCOMPARE(receiver.a, acts ? 1 : 0);

    // isVisible() is false for all the keys until now. Both presses must agree, so whether a key
    // is usable cannot rest on that alone.
    window.show();
    QCOMPARE(bar->PressKey(index), acts);
    QCOMPARE(receiver.a, acts ? 2 : 0);
}

void tst_hostkit::barsLeaveTheFocusInTheEdit()
{
    QWidget window;
    window.resize(800, 480);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(10, 10, 200, 30);
    auto* softFrame = new QFrame(&window);
    softFrame->setGeometry(0, 440, 800, 40);
    auto* buttonFrame = new QFrame(&window);
    buttonFrame->setGeometry(600, 50, 170, 166);
    qSoftKeyBar* softKeys = qReplaceSoftKeyBar(softFrame);
    qButtonBar* buttons = qReplaceButtonBar(buttonFrame, 3);
    Receiver receiver;
    softKeys->SetButton(0, QStringLiteral("IME"), QStringLiteral("IME"), &receiver, SLOT(onA()));
    buttons->SetButton(0, QStringLiteral("Account"), QStringLiteral("Account"), &receiver, SLOT(onB()));
    QVERIFY(showActive(&window));
    edit->setFocus();
    // The window system hands over the focus with a delay, so the check is repeated until it
    // arrives.
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    QTest::mouseClick(softKeys->GetButtonByIndex(0)->m_pButton, Qt::LeftButton);
    QPushButton* account = buttons->findChild<QPushButton*>(QStringLiteral("Account"));
    QVERIFY(account);
    QTest::mouseClick(account, Qt::LeftButton);
    QCOMPARE(receiver.a, 1);
    QCOMPARE(receiver.b, 1);
    // A push button normally takes the focus when clicked. The input-method key acts on the edit
    // that has it, so the bars must leave it where it is.
    QCOMPARE(QApplication::focusWidget(), edit);
}

void tst_hostkit::barsKeepTheDialogsFont_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("soft-key bar") << int(SoftKeyBar);
    QTest::newRow("button bar") << int(ButtonBar);
}

// The dialogs set their font before they build their bars; a style sheet on
// the bar once cut its buttons off from it.
void tst_hostkit::barsKeepTheDialogsFont()
{
    QFETCH(int, kind);
    QWidget dialog;
    auto* frame = new QFrame(&dialog);
    frame->setGeometry(0, 0, 800, 166);
    // Sets 18 pixels and weight 75 on the dialog before a bar exists, so the buttons can only get
    // the font by inheriting it.
    setFontStyle(18, 75, &dialog, true);
    QPushButton* button = nullptr;
    if (kind == SoftKeyBar) {
        button = qReplaceSoftKeyBar(frame)->GetButtonByIndex(3)->m_pButton;
    } else {
        qButtonBar* bar = qReplaceButtonBar(frame, 3);
        // Covers a button made outside the bar, without a parent: it takes on the dialog's font
        // once the bar has it.
        bar->SetButton(2, new qButtonBtn(QStringLiteral("Account")));
        button = bar->GetButtonByIndex(2)->GetButton();
    }
    dialog.show();
    QCoreApplication::processEvents();
    QCOMPARE(button->font().pixelSize(), 18);
    QCOMPARE(button->font().weight(), 75);
}

void tst_hostkit::buttonConnectToRunsOnlyTheLastSlot()
{
    QWidget window;
    auto* frame = new QFrame(&window);
    frame->setGeometry(0, 0, 170, 166);
    qButtonBar* bar = qReplaceButtonBar(frame, 3);
    window.show();
    Receiver receiver;
    auto* button = new qButtonBtn(QStringLiteral("SearchAdd"), &receiver, SLOT(onA()));
    bar->SetButton(0, button);
    QCOMPARE(button->GetButton()->objectName(), QStringLiteral("SearchAdd"));
    QTest::mouseClick(button->GetButton(), Qt::LeftButton);
    QCOMPARE(receiver.a, 1);

    // The remote book switches this one button between two slots.
    button->ConnectTo(&receiver, SLOT(onB()));
    // Each ConnectTo() drops the connection before it. After onB, onA, onB one click must run
    // onB() once; connections that piled up would raise b to 2 and a as well.
    button->ConnectTo(&receiver, SLOT(onA()));
    button->ConnectTo(&receiver, SLOT(onB()));
    QTest::mouseClick(button->GetButton(), Qt::LeftButton);
    QCOMPARE(receiver.a, 1);
    QCOMPARE(receiver.b, 1);

    button->EnableButton(false);
    QTest::mouseClick(button->GetButton(), Qt::LeftButton);
    QCOMPARE(receiver.b, 1);
    button->EnableButton(true);
    // A null receiver only disconnects. The button is enabled again, so the unchanged sum of 2
    // comes from the missing connection and not from a disabled button.
    button->ConnectTo(nullptr, nullptr);
    QTest::mouseClick(button->GetButton(), Qt::LeftButton);
    QCOMPARE(receiver.a + receiver.b, 2);
}

void tst_hostkit::buttonBarAlignment_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("hiddenIndex");
    QTest::addColumn<QList<int>>("tops");  // per index; -1: not shown
    QTest::newRow("flag 1 keeps the slots") << 1 << 0 << QList<int>{-1, 55, 110};
    // With button 0 hidden, button 1 moves up to 0 and button 2 to 55, one slot height further
    // down.
    QTest::newRow("flag 0 closes up") << 0 << 0 << QList<int>{-1, 0, 55};
    QTest::newRow("flag 0, gap in the middle") << 0 << 1 << QList<int>{0, -1, 55};
    // The hidden button's slot stays empty: button 2 keeps 2 * 55 = 110.
    QTest::newRow("flag 1, gap in the middle") << 1 << 1 << QList<int>{0, -1, 110};
}

void tst_hostkit::buttonBarAlignment()
{
    QFETCH(int, flag);
    QFETCH(int, hiddenIndex);
    QFETCH(QList<int>, tops);
    QWidget window;
    auto* frame = new QFrame(&window);
    frame->setGeometry(15, 225, 170, 166);
    qButtonBar* bar = qReplaceButtonBar(frame, 3);
    bar->setUIAlignFlag(flag);
    QCOMPARE(bar->GetSlotCount(), 3);
    for (int i = 0; i < 3; ++i)
        bar->SetButton(i, QStringLiteral("b%1").arg(i), QStringLiteral("B%1").arg(i), nullptr, nullptr);
    window.show();
    // Hidden after the layout, as the dialogs do when an account goes away.
    bar->GetButtonByIndex(hiddenIndex)->HideButton(false);

    for (int i = 0; i < 3; ++i) {
        QPushButton* widget = bar->GetButtonByIndex(i)->GetButton();
        // A top of -1 means the button must not be visible; the others are compared by position
        // and fill the bar's width of 170.
        QCOMPARE(widget->isVisible(), tops.at(i) >= 0);
        if (tops.at(i) >= 0) {
            QCOMPARE(widget->y(), tops.at(i));
            QCOMPARE(widget->width(), 170);
        }
    }
    // Shown again, every button returns to the slot of its index.
    bar->GetButtonByIndex(hiddenIndex)->HideButton(true);
    // Holds for both flags, since with nothing hidden closing up changes nothing: 0, 55, 110.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(bar->GetButtonByIndex(i)->GetButton()->y(), i * qButtonBar::SLOT_HEIGHT);
}

void tst_hostkit::buttonBarIgnoresIndexBeyondSlots()
{
    // On the heap because the test deletes it halfway, to see what goes with it.
    auto* window = new QWidget;
    auto* frame = new QFrame(window);
    frame->setGeometry(15, 8, 170, 321);
    // 321 / 55 gives 5 slots and leaves 46 pixels over, so the valid indexes are 0 to 4 and 5 is
    // the first one beyond.
    qButtonBar* bar = qReplaceButtonBar(frame, 321 / qButtonBar::SLOT_HEIGHT);
    Receiver receiver;
    bar->SetButton(5, QStringLiteral("Extra"), QStringLiteral("Extra"), &receiver, SLOT(onA()));
    QCOMPARE(bar->GetSlotCount(), 5);
    QVERIFY(!bar->GetButtonByIndex(5));
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("Extra")));

    // A spare button is owned but never shown, even when asked to show.
    QPointer<qButtonBtn> spare = new qButtonBtn(QString());
    // Watched separately, as the button object and its widget are two objects and both have to go
    // in the end.
    QPointer<QPushButton> spareWidget = spare->GetButton();
    bar->SetButton(5, spare);
    window->show();
    // Showing a widget without a parent would open it as a window of its own, so the bar must have
    // the spare button under control.
    spare->HideButton(true);
    QVERIFY(!spareWidget->isVisible());
    QVERIFY(!bar->GetButtonByIndex(5));
    for (int i = 0; i < bar->GetSlotCount(); ++i)
        QVERIFY(bar->GetButtonByIndex(i) != spare);

    // Deleting the window deletes the bar, and with it the spare button that no slot holds.
    delete window;
    QVERIFY(!spare);
    QVERIFY(!spareWidget);
}

void tst_hostkit::buttonBarReplacedButtonIsDeleted()
{
    QWidget window;
    auto* frame = new QFrame(&window);
    frame->setGeometry(0, 0, 170, 110);
    qButtonBar* bar = qReplaceButtonBar(frame, 2);
    window.show();
    Receiver receiver;
    bar->SetButton(1, QStringLiteral("Back"), QStringLiteral("Back"), &receiver, SLOT(onA()));
    QPointer<qButtonBtn> first = bar->GetButtonByIndex(1);
    bar->SetButton(1, QStringLiteral("Back"), QStringLiteral("Back"), &receiver, SLOT(onB()));
    QVERIFY(bar->GetButtonByIndex(1) != first);
    // Runs deletions postponed with deleteLater() now; the test function does not return to an
    // event loop that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // Looks through all children of the bar, so an old button that was only hidden or covered
    // would be counted here.
    const QList<QPushButton*> backs = bar->findChildren<QPushButton*>(QStringLiteral("Back"));
    QCOMPARE(backs.size(), 1);
    QTest::mouseClick(backs.first(), Qt::LeftButton);
    QCOMPARE(receiver.a, 0);
    QCOMPARE(receiver.b, 1);
}

// --- Input methods ----------------------------------------------------------------

void tst_hostkit::imeCyclesThroughTheEditsMethods()
{
    QLineEdit edit;
    QLineEdit plain;
    // An edit without installed methods has nothing to shift to and answers with an empty text.
    QCOMPARE(qShift2NextIME(&plain), QString());
    QCOMPARE(qGetCurrentIME(&plain), QString());

    // The list is separated by commas and its first entry is current at once.
    qInstallIME(&edit, "2aB,ABC,abc,123");
    QCOMPARE(qGetCurrentIME(&edit), QStringLiteral("2aB"));
    QStringList seen;
    for (int i = 0; i < 5; ++i)
        seen << qShift2NextIME(&edit);
    // Five shifts over four methods: the fourth wraps round to 2aB, the fifth is at ABC again.
    QCOMPARE(seen, (QStringList{"ABC", "abc", "123", "2aB", "ABC"}));
    QCOMPARE(qGetCurrentIME(&edit), QStringLiteral("ABC"));

    QVERIFY(qSetCurrentIME(&edit, QStringLiteral("123")));
    // A method that is not in the edit's list is refused, and the current one stays.
    QVERIFY(!qSetCurrentIME(&edit, QStringLiteral("xyz")));
    QCOMPARE(qGetCurrentIME(&edit), QStringLiteral("123"));
    // Choosing a method also moves the place in the cycle: 123 is the last entry, so the next
    // shift wraps to the first.
    QCOMPARE(qShift2NextIME(&edit), QStringLiteral("2aB"));
    QCOMPARE(qGetCurrentIME(&plain), QString());

    qUninstallIME(&edit);
    QCOMPARE(qGetCurrentIME(&edit), QString());
    // After uninstalling, even a method that was in the list before is refused.
    QVERIFY(!qSetCurrentIME(&edit, QStringLiteral("123")));
}

void tst_hostkit::imeButtonShiftsTheFocusedEdit()
{
    QWidget dialog;
    dialog.resize(800, 480);
    auto* name = new QLineEdit(&dialog);
    name->setGeometry(10, 10, 200, 30);
    auto* number = new QLineEdit(&dialog);
    number->setGeometry(10, 60, 200, 30);
    auto* other = new QLineEdit(&dialog);
    other->setGeometry(10, 110, 200, 30);
    auto* frame = new QFrame(&dialog);
    frame->setGeometry(0, 440, 800, 40);
    qSoftKeyBar* bar = qReplaceSoftKeyBar(frame);
    bar->SetButton(1, QStringLiteral("IME"), QStringLiteral("IME"), nullptr, nullptr);
    qInstallIME(name, "2aB,ABC,abc,123");
    // The two lists start at different methods, so each edit has its own place in its own cycle.
    qInstallIME(number, "123,2aB,ABC,abc");
    QVERIFY(showActive(&dialog));

    number->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), number);
    // Shifts number from 123 to 2aB and puts the new method's name on the key. name already stood
    // at 2aB; that it was not shifted shows at the end, when number is at ABC and name still at
    // 2aB.
    qOnIMEButtonClicked(&dialog, bar);
    QCOMPARE(qGetCurrentIME(number), QStringLiteral("2aB"));
    QCOMPARE(qGetCurrentIME(name), QStringLiteral("2aB"));
    QCOMPARE(bar->GetButtonByIndex(1)->GetTitle(), QStringLiteral("2aB"));
    qOnIMEButtonClicked(&dialog, bar);
    QCOMPARE(bar->GetButtonByIndex(1)->GetTitle(), QStringLiteral("ABC"));

    // An edit without input methods: nothing to switch, the key keeps its title.
    other->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), other);
    qOnIMEButtonClicked(&dialog, bar);
    QCOMPARE(bar->GetButtonByIndex(1)->GetTitle(), QStringLiteral("ABC"));
    // Repeated after the press on an edit without methods: that press must not fall back to the
    // edit that had the focus before.
    QCOMPARE(qGetCurrentIME(number), QStringLiteral("ABC"));
    QCOMPARE(qGetCurrentIME(name), QStringLiteral("2aB"));
}

void tst_hostkit::backspaceEditsTheFocusedEditOnly()
{
    QWidget dialog;
    dialog.resize(400, 200);
    auto* first = new QLineEdit(QStringLiteral("abc"), &dialog);
    first->setGeometry(10, 10, 200, 30);
    auto* second = new QLineEdit(QStringLiteral("xyz"), &dialog);
    second->setGeometry(10, 60, 200, 30);
    QSignalSpy firstEdited(first, &QLineEdit::textEdited);
    QSignalSpy secondEdited(second, &QLineEdit::textEdited);
    QVERIFY(showActive(&dialog));
    second->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), second);
    // Puts the cursor between y and z, so backspace has to remove y; working from the end of the
    // text would give "xy".
    second->setCursorPosition(2);

    qOnBackspaceClicked(&dialog);
    QCOMPARE(second->text(), QStringLiteral("xz"));
    QCOMPARE(qReturnLineEdit(second), QStringLiteral("xz"));
    // textEdited is emitted for a user's editing and not by setText(), so code listening for
    // typing hears about the key as well.
    QCOMPARE(secondEdited.count(), 1);
    QCOMPARE(secondEdited.first().first().toString(), QStringLiteral("xz"));
    QCOMPARE(first->text(), QStringLiteral("abc"));
    QCOMPARE(firstEdited.count(), 0);

    // The focus in another window: this dialog's edits are not touched, nor
    // is the other window's edit.
    QWidget otherWindow;
    auto* foreign = new QLineEdit(QStringLiteral("123"), &otherWindow);
    QVERIFY(showActive(&otherWindow));
    foreign->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), foreign);
    // Called for the other window, whose edit has the focus: it loses its last character, as the
    // cursor of a new edit stands at the end, and the first dialog's texts stay as they were.
    qOnBackspaceClicked(&otherWindow);
    QCOMPARE(foreign->text(), QStringLiteral("12"));
    QCOMPARE(first->text(), QStringLiteral("abc"));
    QCOMPARE(second->text(), QStringLiteral("xz"));
}

// --- Message boxes ----------------------------------------------------------------

void tst_hostkit::messageBoxQueuedAndSilentAnswers()
{
    QWidget parent;
    // Answers are used up in the order they were queued: 1 goes to "Delete?", 0 to "Clear?".
    hostControl::queueMessageBoxAnswer(1);
    hostControl::queueMessageBoxAnswer(0);
    hostControl::setShowRealMessageBoxes(true);  // queued answers come first
    BoxAnswerer answerer(BoxAnswerer::None);
    QCOMPARE(xMessageBox(QStringLiteral("Note"), QStringLiteral("Delete?"), XMB_CONFIRMATION, &parent, -1), 1);
    QCOMPARE(xMessageBox(QStringLiteral("Note"), QStringLiteral("Clear?"), XMB_CONFIRMATION, &parent, 3), 0);
    hostControl::setShowRealMessageBoxes(false);
    // With nothing queued and real boxes switched off, the call returns 0 at once but is still
    // recorded.
    QCOMPARE(xMessageBox(QStringLiteral("Error"), QStringLiteral("Dial Fail!"), XMB_NOTICE, nullptr, 0), 0);
    // The answerer's timers need a running event loop. A box that did open would bring its own,
    // and seen would be set.
    QVERIFY2(!answerer.seen && !answerer.timedOut, "no box was shown");

    const QList<hostControl::MessageBoxRecord> records = hostControl::messageBoxes();
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).title, QStringLiteral("Note"));
    QCOMPARE(records.at(0).text, QStringLiteral("Delete?"));
    // A confirmation is recorded as kind 1 and a notice as 0, the numbers the data tables below
    // use.
    QCOMPARE(records.at(0).kind, 1);
    QCOMPARE(records.at(0).last, -1);
    QCOMPARE(records.at(0).parent, &parent);
    QCOMPARE(records.at(0).answer, 1);
    QCOMPARE(records.at(1).text, QStringLiteral("Clear?"));
    QCOMPARE(records.at(1).last, 3);
    QCOMPARE(records.at(1).answer, 0);
    QCOMPARE(records.at(2).title, QStringLiteral("Error"));
    QCOMPARE(records.at(2).kind, 0);
    // QCOMPARE needs both sides to have the same type, hence the cast.
    QCOMPARE(records.at(2).parent, static_cast<QWidget*>(nullptr));
    QCOMPARE(records.at(2).answer, 0);
}

void tst_hostkit::realMessageBoxAnswers_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<BoxAnswerer::Action>("action");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("notice, OK") << 0 << BoxAnswerer::ClickOk << 1 << 1;
    // A notice has nothing to refuse, so leaving it with Escape gives 1 just as OK does; for a
    // confirmation Escape means Cancel and gives 0.
    QTest::newRow("notice, Escape") << 0 << BoxAnswerer::PressEscape << 1 << 1;
    QTest::newRow("confirmation, OK") << 1 << BoxAnswerer::ClickOk << 2 << 1;
    QTest::newRow("confirmation, Cancel") << 1 << BoxAnswerer::ClickCancel << 2 << 0;
    QTest::newRow("confirmation, Escape") << 1 << BoxAnswerer::PressEscape << 2 << 0;
    QTest::newRow("confirmation, Enter") << 1 << BoxAnswerer::PressEnter << 2 << 1;
}

void tst_hostkit::realMessageBoxAnswers()
{
    QFETCH(int, kind);
    QFETCH(BoxAnswerer::Action, action);
    QFETCH(int, buttons);
    QFETCH(int, answer);
    hostControl::setShowRealMessageBoxes(true);
    QWidget parent;
    parent.resize(800, 480);
    QVERIFY(showActive(&parent));

    BoxAnswerer answerer(action);
    const int result = xMessageBox(QStringLiteral("Note"), QStringLiteral("Delete the contact?"), kind, &parent, -1);
    QVERIFY(!answerer.timedOut);
    QVERIFY(answerer.seen);
    QCOMPARE(answerer.text, QStringLiteral("Delete the contact?"));
    QCOMPARE(answerer.buttonCount, buttons);
    // The keys wear the box's font, set after its bar was made.
    QCOMPARE(answerer.keyFont.pixelSize(), 18);
    QCOMPARE(answerer.keyFont.weight(), 75);
    QVERIFY2(answerer.recordsReadable, "the host's records stay readable while a box is up");
    // One record while the box is up and one afterwards: the call is entered before the box shows,
    // and its answer is filled into that same record.
    QCOMPARE(answerer.recordCountWhileShown, 1);
    QCOMPARE(result, answer);
    QCOMPARE(hostControl::messageBoxes().size(), 1);
    QCOMPARE(hostControl::messageBoxes().first().answer, answer);
}

void tst_hostkit::messageBoxTimeoutDismisses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    QTest::newRow("notice: seen") << 0 << 1;
    QTest::newRow("confirmation: not given") << 1 << 0;
}

void tst_hostkit::messageBoxTimeoutDismisses()
{
    QFETCH(int, kind);
    QFETCH(int, answer);
    hostControl::setShowRealMessageBoxes(true);
    BoxAnswerer answerer(BoxAnswerer::None);
    QElapsedTimer clock;
    clock.start();
    // The last argument is the time limit: 1 closes the box after about a second. In
    // messageBoxQueuedAndSilentAnswers() it is recorded as given.
    const int result = xMessageBox(QStringLiteral("Note"), QStringLiteral("Saved"), kind, nullptr, 1);
    const qint64 elapsed = clock.elapsed();
    // The answerer would close the box only after ten seconds, so here it must have closed by
    // itself.
    QVERIFY(!answerer.timedOut);
    QVERIFY(answerer.seen);
    QCOMPARE(result, answer);
    // The lower bound of 900 ms leaves room for a coarse timer; the upper one only has to stay
    // well clear of the ten-second limit.
    QVERIFY2(elapsed >= 900 && elapsed < 5000, qPrintable(QString::number(elapsed)));
}

// --- Translation ------------------------------------------------------------------

void tst_hostkit::pseudoTranslationMarksEveryContext()
{
    RetranslatingLabel label;
    label.show();
    // Without a translation the source text comes back unchanged.
    QCOMPARE(label.text(), QStringLiteral("Group Name"));
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("Back"));

    hostControl::setPseudoTranslation(true);
    QCOMPARE(CLanguageHelper::Translate("Back"), hostControl::pseudo(QStringLiteral("Back")));
    QCOMPARE(GetLanguageHelper()->Translate(QStringLiteral("Group Manager")), QStringLiteral("[[Group Manager]]"));
    // Texts of designer forms come with the form's class as context.
    QCOMPARE(QCoreApplication::translate("dlgContactEditor", "Name"), QStringLiteral("[[Name]]"));
    // Qt posts the language change to the windows, so the label follows only once events are
    // processed.
    QTRY_COMPARE(label.text(), QStringLiteral("[[Group Name]]"));

    hostControl::setPseudoTranslation(false);
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("Back"));
    QCOMPARE(QCoreApplication::translate("dlgContactEditor", "Name"), QStringLiteral("Name"));
    QTRY_COMPARE(label.text(), QStringLiteral("Group Name"));
}

void tst_hostkit::loadedLanguageTranslatesUnderPseudo()
{
    m_root.write(QStringLiteral("/phone/resource/lang/German.qm"),
                 makeQm("PhoneBook", {{"Back", QStringLiteral("Zur\u00fcck")}, {"Group", QStringLiteral("Gruppe")}}));
    QVERIFY(!CLanguageHelper::LoadLanguage("Missing"));
    // The file exists, but a name that leads out of the language folder is refused.
    QVERIFY(!CLanguageHelper::LoadLanguage("../German"));
    QVERIFY(CLanguageHelper::LoadLanguage("German"));
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("Zur\u00fcck"));
    QCOMPARE(CLanguageHelper::Translate("Group"), QStringLiteral("Gruppe"));
    // The file holds only Back and Group; any other text falls back to its source.
    QCOMPARE(CLanguageHelper::Translate("All"), QStringLiteral("All"));

    // A language loaded while pseudo-translation is on stays behind it.
    hostControl::setPseudoTranslation(true);
    // Qt asks the translator installed last first, so this load must not put German in front of
    // the pseudo-translation.
    QVERIFY(CLanguageHelper::LoadLanguage("German"));
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("[[Back]]"));
    hostControl::setPseudoTranslation(false);
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("Zur\u00fcck"));

    // A failed load keeps the language that is loaded.
    QVERIFY(!CLanguageHelper::LoadLanguage("Missing"));
    QCOMPARE(CLanguageHelper::Translate("Group"), QStringLiteral("Gruppe"));

    // Another language replaces the loaded one.
    m_root.write(QStringLiteral("/phone/resource/lang/Dutch.qm"), makeQm("PhoneBook", {{"Group", QStringLiteral("Groep")}}));
    QVERIFY(CLanguageHelper::LoadLanguage("Dutch"));
    QCOMPARE(CLanguageHelper::Translate("Group"), QStringLiteral("Groep"));
    // The Dutch file has no Back. The source text, and not "Zurück", shows that German was taken
    // out and not just covered.
    QCOMPARE(CLanguageHelper::Translate("Back"), QStringLiteral("Back"));
}

// --- Looks and pictures -------------------------------------------------------------

void tst_hostkit::imageManagerLookups_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QSize>("size");  // empty: a null pixmap
    QTest::newRow("in the theme folder") << QByteArray("top.png") << QSize(3, 2);
    QTest::newRow("in a subfolder") << QByteArray("icon_contact.png") << QSize(7, 5);
    // Expects the 2 x 2 picture from the theme folder itself, not the 9 x 9 one in subfolder a.
    QTest::newRow("twice: the nearer one") << QByteArray("dup.png") << QSize(2, 2);
    QTest::newRow("missing") << QByteArray("gen_bg.jpg") << QSize();
    QTest::newRow("climbing out") << QByteArray("../outside.png") << QSize();
    // btn_ok.png is there in that folder, so it is the slash in the name that gets it refused.
    QTest::newRow("path") << QByteArray("button/btn_ok.png") << QSize();
    QTest::newRow("backslash") << QByteArray("back\\slash.png") << QSize();
    QTest::newRow("dots in the name") << QByteArray("..top.png") << QSize();
    QTest::newRow("empty") << QByteArray("") << QSize();
}

void tst_hostkit::imageManagerLookups()
{
    QFETCH(QByteArray, name);
    QFETCH(QSize, size);
    const QPixmap pixmap = GetImageManager()->GetImage(name.constData());
    // A default QSize counts as empty, so such a row expects a null pixmap.
    QCOMPARE(pixmap.isNull(), size.isEmpty());
    if (!size.isEmpty())
        QCOMPARE(pixmap.size(), size);
    QVERIFY(GetImageManager()->GetImage(nullptr).isNull());
}

void tst_hostkit::backgroundBrushDrawsThePicture_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("textureWidth");  // 0: no brush
    QTest::newRow("rows of one colour") << QByteArray("rows.png") << 64;
    // 64 is a multiple of 2, so strips laid side by side join without a seam and give the same
    // rows as the full 320 pixels.
    QTest::newRow("rows repeating every 2 pixels") << QByteArray("pairs.png") << 64;
    QTest::newRow("the same, translucent") << QByteArray("clearpairs.png") << 64;
    QTest::newRow("the same, in few colours") << QByteArray("bands.png") << 64;
    // This picture does repeat, but with a period of 64, so it is kept whole.
    QTest::newRow("repeating beyond 32 pixels") << QByteArray("wide.png") << 320;
    QTest::newRow("never repeating") << QByteArray("photo.png") << 320;
    QTest::newRow("narrower than a strip") << QByteArray("top.png") << 3;
    QTest::newRow("missing") << QByteArray("gen_bg.jpg") << 0;
    QTest::newRow("path") << QByteArray("button/btn_ok.png") << 0;
}

// The brush fills a window as the picture itself would, tiled at any
// offset, and keeps a strip of the picture where its rows repeat.
void tst_hostkit::backgroundBrushDrawsThePicture()
{
    QFETCH(QByteArray, name);
    QFETCH(int, textureWidth);
    const QBrush brush = GetImageManager()->GetBackgroundBrush(name.constData());
    const QPixmap picture = GetImageManager()->GetImage(name.constData());
    if (textureWidth == 0) {
        QCOMPARE(brush.style(), Qt::NoBrush);
        QVERIFY(picture.isNull());
        return;
    }
    QCOMPARE(brush.style(), Qt::TexturePattern);
    QCOMPARE(brush.texture().width(), textureWidth);
    QCOMPARE(brush.texture().height(), picture.height());
    // Paints over an opaque colour so that translucent pictures mix with something. At 470 x 75
    // the area holds more than one 320 x 30 tile each way, so the seams are compared too.
    auto filled = [](const QBrush& fill, const QPoint& origin) {
        QImage screen(470, 75, QImage::Format_RGB32);
        screen.fill(QColor(20, 90, 160));
        QPainter painter(&screen);
        painter.setBrushOrigin(origin);
        painter.fillRect(screen.rect(), fill);
        painter.end();
        return screen;
    };
    // The odd offsets break up a period of 2, and the negative ones make tiles begin outside the
    // image.
    for (const QPoint& origin : {QPoint(0, 0), QPoint(-37, 11), QPoint(5, -3)})
        QCOMPARE(filled(brush, origin), filled(QBrush(picture), origin));
    // The same picture asked for by its phone path.
    const QBrush byPath = GetImageManager()->GetBackgroundBrushAt("/phone/resource/theme/default/bmp/" + name);
    QCOMPARE(byPath.texture().toImage(), brush.texture().toImage());
}

void tst_hostkit::topBarShowsItsPicture_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QSize>("barSize");
    QTest::newRow("the picture's size") << QByteArray("rows.png") << QSize(320, 30);
    QTest::newRow("few colours") << QByteArray("bands.png") << QSize(320, 30);
    QTest::newRow("never repeating") << QByteArray("photo.png") << QSize(320, 30);
    // 320 x 30 stretched to 400 x 50, so a strip cannot simply be tiled: the result has to equal
    // the whole picture scaled.
    QTest::newRow("taller: scaled") << QByteArray("pairs.png") << QSize(400, 50);
    QTest::newRow("no picture") << QByteArray("missing.png") << QSize(320, 30);
}

// The bar shows its picture as a label scaling it to the bar shows it,
// whether it keeps a strip of it or the whole; with a plain window behind it.
void tst_hostkit::topBarShowsItsPicture()
{
    QFETCH(QByteArray, name);
    QFETCH(QSize, barSize);
    const QByteArray path = "/phone/resource/theme/default/bmp/" + name;
    // The widget becomes a child of the local window and is deleted with it on return, so it must
    // be on the heap and must not be used after the call.
    auto shown = [&barSize](QWidget* pBar) {
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(QColor(20, 90, 160)));
        window.resize(500, 100);
        pBar->setParent(&window);
        pBar->setGeometry(QRect(QPoint(0, 0), barSize));
        window.show();
        return window.grab().toImage();
    };
    auto* bar = new qTopBar(nullptr);
    bar->setBackgroundImage(path.constData());
    const QImage drawn = shown(bar);
    auto* label = new QLabel;
    label->setScaledContents(true);
    label->setPixmap(qLoadPixmap(path.constData()));
    // With a missing picture the label has a null pixmap, so the bar too must leave just the
    // window's colour.
    QCOMPARE(drawn, shown(label));
}

void tst_hostkit::styleSheetUrlsResolve_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");  // "@" stands for the phone root
    QTest::newRow("plain") << "QLabel{border-image:url(/phone/a.png);}"
                           << "QLabel{border-image:url(@/phone/a.png);}";
    QTest::newRow("spaces inside") << "QLabel{image: url( /phone/a.png );}"
                                   << "QLabel{image: url(@/phone/a.png);}";
    // Blanks within the quotes belong to the path and stay; only those around the address are
    // dropped.
    QTest::newRow("quoted") << "QLabel{image:url(\"/phone/a b.png\")}"
                            << "QLabel{image:url(\"@/phone/a b.png\")}";
    QTest::newRow("two urls") << "A{image:url(/x.png)}B:pressed{image:url(/y/z.png)}"
                              << "A{image:url(@/x.png)}B:pressed{image:url(@/y/z.png)}";
    // Each ".." goes up one folder but stops at the root: /phone/.. is /, a further .. stays
    // there, and etc/x.png is then looked for below the phone root.
    QTest::newRow("cannot climb out") << "A{image:url(/phone/../../etc/x.png)}"
                                      << "A{image:url(@/etc/x.png)}";
    // Only absolute paths get the root put in front; relative and resource addresses are not phone
    // paths.
    QTest::newRow("relative stays") << "A{image:url(images/a.png)}" << "A{image:url(images/a.png)}";
    QTest::newRow("resource stays") << "A{image:url(:/a.png)}" << "A{image:url(:/a.png)}";
    QTest::newRow("no url") << "QPushButton{color:rgb(255,255,255)}" << "QPushButton{color:rgb(255,255,255)}";
    QTest::newRow("single quotes, spaces around") << "A{image:url( '/x.png' )}" << "A{image:url('@/x.png')}";
}

void tst_hostkit::styleSheetUrlsResolve()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    expected.replace(QLatin1Char('@'), m_root.path());
    QCOMPARE(qResolveStyleSheet(sheet), expected);
    QLabel label;
    qSetStyleSheet(&label, sheet);
    QCOMPARE(label.styleSheet(), expected);
    // Appending to a resolved sheet and resolving again leaves it as it was.
    qSetStyleSheet(&label, label.styleSheet() + QStringLiteral("QLabel{color:white}"));
    // The widget's sheet already holds resolved addresses, so resolving must recognise the root
    // and not add it a second time.
    QCOMPARE(label.styleSheet(), expected + QStringLiteral("QLabel{color:white}"));
}

// Sheets Qt would not parse either: only what is resolved is looked at.
void tst_hostkit::brokenStyleSheetUrlsStay_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");  // "@" stands for the phone root
    // The first address opens with one quote and ends with another, so it is left alone, yet the
    // search goes on and resolves the second one.
    QTest::newRow("quotes that do not match") << "A{image:url(\"/x.png')}B{image:url(/y.png)}"
                                              << "A{image:url(\"/x.png')}B{image:url(@/y.png)}";
    QTest::newRow("unclosed") << "A{image:url(/x.png}" << "A{image:url(/x.png}";
    QTest::newRow("cut after the quote") << "A{image:url('/x.png" << "A{image:url('/x.png";
}

void tst_hostkit::brokenStyleSheetUrlsStay()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    QCOMPARE(qResolveStyleSheet(sheet), expected.replace(QLatin1Char('@'), m_root.path()));
}

void tst_hostkit::styleSheetUnchangedOnTheRealRoot()
{
    // Put back before the checks below, because a failing QCOMPARE returns at once and later tests
    // would run without their root.
    const QByteArray saved = qgetenv("PHONE_ROOT");
    const QString sheet = QStringLiteral("A{image:url( /phone/a.png )}");
    qunsetenv("PHONE_ROOT");
    const QString unset = qResolveStyleSheet(sheet);
    qputenv("PHONE_ROOT", "/");
    const QString slash = qResolveStyleSheet(sheet);
    qputenv("PHONE_ROOT", saved);
    // With the root unset or "/" the text comes back exactly as given; even the blanks inside url(
    // ) stay, which any other root removes.
    QCOMPARE(unset, sheet);
    QCOMPARE(slash, sheet);
}

void tst_hostkit::stateImagesAppendToTheStyleSheet()
{
    QPushButton button;
    button.setStyleSheet(QStringLiteral("QPushButton{color:rgb(255,255,255)}"));
    // Of the three pictures only the first exists; the rules for the pressed and disabled states
    // are written all the same.
    SetButton3StatusImage(&button, "/phone/resource/theme/default/bmp/button/btn_ok.png",
                          "/phone/resource/theme/default/bmp/button/btn_ok02.png",
                          "/phone/resource/theme/default/bmp/button/btn_ok03.png");
    SetButtonNoLine(&button);
    const QString sheet = button.styleSheet();
    QVERIFY2(sheet.startsWith(QStringLiteral("QPushButton{color:rgb(255,255,255)}")), qPrintable(sheet));
    const QString bmp = m_root.path() + QStringLiteral("/phone/resource/theme/default/bmp/button/");
    // The pattern stays within one rule, as [^}]* cannot cross a closing brace, and it cannot hit
    // the pressed rule, where a colon follows QPushButton. The path is escaped because of its
    // dots.
    const int normal = sheet.indexOf(QRegularExpression(
        QStringLiteral("QPushButton\\s*\\{[^}]*border-image:\\s*url\\(\"?") + QRegularExpression::escape(bmp + "btn_ok.png")));
    const int pressed = sheet.indexOf(QRegularExpression(
        QStringLiteral("QPushButton:pressed\\s*\\{[^}]*border-image:\\s*url\\(\"?") + QRegularExpression::escape(bmp + "btn_ok02.png")));
    const int disabled = sheet.indexOf(QRegularExpression(
        QStringLiteral("QPushButton:disabled\\s*\\{[^}]*border-image:\\s*url\\(\"?") + QRegularExpression::escape(bmp + "btn_ok03.png")));
    // The first rule must come after position 0, where the button's own colour rule stands: images
    // are appended, not put in its place.
    QVERIFY2(normal > 0 && pressed > normal && disabled > pressed, qPrintable(sheet));

    QVERIFY(!qLoadPixmap("/phone/resource/theme/default/bmp/button/btn_ok.png").isNull());
    QVERIFY(qLoadPixmap("/phone/resource/theme/default/bmp/button/btn_ok02.png").isNull());
}

void tst_hostkit::isChildOfFollowsTheObjectTree_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("inside");
    QTest::newRow("itself") << "dialog" << "dialog" << true;
    QTest::newRow("grandchild") << "edit" << "dialog" << true;
    // The list of a combo box is a window of its own but still a child in the object tree, and
    // that tree is what counts.
    QTest::newRow("popup list of a combo") << "popup" << "dialog" << true;
    QTest::newRow("sibling") << "edit" << "frame2" << false;
    QTest::newRow("parent in child") << "dialog" << "edit" << false;
    // A null pointer on either side gives false, not a crash.
    QTest::newRow("no object") << "none" << "dialog" << false;
    QTest::newRow("no parent") << "edit" << "none" << false;
}

void tst_hostkit::isChildOfFollowsTheObjectTree()
{
    QFETCH(QString, object);
    QFETCH(QString, parent);
    QFETCH(bool, inside);
    QWidget dialog;
    auto* frame = new QFrame(&dialog);
    auto* frame2 = new QFrame(&dialog);
    auto* edit = new QLineEdit(frame);
    auto* combo = new QComboBox(frame);
    combo->addItem(QStringLiteral("Ring 1"));
    std::map<QString, QObject*> objects = {{"dialog", &dialog},
                                           {"frame2", frame2},
                                           {"edit", edit},
                                           {"popup", combo->view()},
                                           {"none", nullptr}};
    QVERIFY(combo->view()->window() != &dialog);  // a window of its own
    QCOMPARE(isChildOf(objects[object], objects[parent]), inside);
}

void tst_hostkit::tableLooksSelectRowsAndNeverEdit()
{
    QTableWidget table(3, 2);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("%1/%2").arg(row).arg(column)));
    table.resize(400, 300);
    setupSpeedDialList(&table);
    QVERIFY(showActive(&table));

    const QRect cell = table.visualItemRect(table.item(1, 1));
    // Item views take mouse events on their viewport, so clicks are sent there and not to the
    // table.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(table.selectedItems().size(), 2);  // the whole row
    QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, cell.center());
    QTest::keyClick(table.viewport(), Qt::Key_F2);
    // Double click and F2 are the usual ways to start editing, which would have put a QLineEdit
    // inside the table.
    QVERIFY(!table.findChild<QLineEdit*>());
    QVERIFY(!table.horizontalHeader()->isVisible());
    QVERIFY(!table.showGrid());

    qResetTableWidgetContent(&table);
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(table.columnCount(), 2);
}

void tst_hostkit::focusIsShown_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("combo box") << "combo";
    QTest::newRow("line edit") << "edit";
    QTest::newRow("picture button") << "button";
    QTest::newRow("list") << "list";
}

// The keypad moves the focus: each control set up by the kit looks
// different while it has it.
void tst_hostkit::focusIsShown()
{
    QFETCH(QString, kind);
    // Can be written this late because the style sheet names the file by its path and does not go
    // through the index of the image manager.
    m_root.writePicture(QStringLiteral("/phone/resource/theme/default/bmp/button/focus01.png"), Qt::darkCyan,
                        QSize(40, 40));
    QWidget window;
    window.resize(300, 200);
    // A sheet on the window reaches its children too, so the focus mark has to show in spite of
    // it.
    window.setStyleSheet(QStringLiteral("QWidget{background:rgb(20,40,70);}"));
    QWidget* control = nullptr;
    if (kind == QLatin1String("combo")) {
        auto* combo = new QComboBox(&window);
        combo->addItem(QStringLiteral("Ring 1"));
        setupComboBox(combo);
        control = combo;
    } else if (kind == QLatin1String("edit")) {
        auto* edit = new QLineEdit(QStringLiteral("Anna"), &window);
        setupLineEdit(edit);
        control = edit;
    } else if (kind == QLatin1String("button")) {
        auto* button = new QPushButton(&window);
        SetButton3StatusImage(button, "/phone/resource/theme/default/bmp/button/focus01.png", nullptr, nullptr);
        SetButtonNoLine(button);
        control = button;
    } else {
        auto* table = new QTableWidget(2, 1, &window);
        setupSpeedDialList(table);
        control = table;
    }
    control->setGeometry(20, 20, 200, 100);
    control->setFocusPolicy(Qt::StrongFocus);
    // Takes the focus first, so that the control is drawn once without it in an otherwise equal
    // window.
    auto* other = new QPushButton(&window);
    other->setGeometry(20, 150, 40, 30);
    other->setFocusPolicy(Qt::StrongFocus);
    QVERIFY(showActive(&window));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage unfocused = control->grab().toImage();
    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    const QImage focused = control->grab().toImage();
    // The mark runs along the edge (here the bottom one, below any row of
    // the list), where the user looks for it.
    const QRect edge(0, focused.height() - 4, focused.width(), 4);
    // The control is 100 pixels high, so rows 96 to 99 are compared; a change elsewhere, such as a
    // text cursor, does not count.
    QVERIFY(focused.copy(edge) != unfocused.copy(edge));
}

// --- Media lists --------------------------------------------------------------------

void tst_hostkit::mediaListFillsInOrder()
{
    QComboBox combo;
    // Added before the filling: the list must be appended behind the default entry, not replace
    // it.
    qAddComboBoxItem(&combo, "Default Ring", "/phone/resource/wav/ring.wav");
    QVERIFY(qFillMediaCommboView(&combo, "/phone/resource/mediafile.xml", "sound"));

    const QList<QPair<QString, QString>> rings = testRings();
    QCOMPARE(combo.count(), rings.size() + 1);
    QCOMPARE(combo.itemText(0), QStringLiteral("Default Ring"));
    for (int i = 0; i <= rings.size(); ++i) {
        const QVariant data = combo.itemData(i, Qt::UserRole);
        // Entries from both functions carry the same type, so code reading a choice needs no
        // special case for the default one.
        QCOMPARE(data.typeName(), "chStringA");
        if (i == 0)
            continue;
        QCOMPARE(combo.itemText(i), rings.at(i - 1).first);
        QCOMPARE(toQString(data.value<chStringA>()), rings.at(i - 1).second);
    }
}

void tst_hostkit::mediaListFailures_data()
{
    QTest::addColumn<QByteArray>("content");  // empty: no file
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("texts");
    // The sound section holds an item without a name, which is shown under its file name without
    // the ending, and one without a path, which is left out. A second section of the same name is
    // not read.
    const QByteArray list = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<mediaList version=\"1\">"
                            "<section name=\"video\"><item name=\"Clip\" path=\"/phone/v.mp4\"/></section>"
                            "<section name=\"sound\"><item name=\"\u00c9t\u00e9\" path=\"/phone/resource/wav/b.wav\"/>"
                            "<item path=\"/phone/resource/wav/nameless.wav\"/><item name=\"No path\"/>"
                            "<item name=\"Last\" path=\"/phone/resource/wav/a.wav\"/></section>"
                            "<section name=\"sound\"><item name=\"Second section\" path=\"/x.wav\"/></section>"
                            "</mediaList>";
    QTest::newRow("first section of the name, document order")
        << list << QByteArray("sound") << true
        << QStringList{QStringLiteral("\u00c9t\u00e9"), QStringLiteral("nameless"), QStringLiteral("Last")};
    QTest::newRow("other section") << list << QByteArray("video") << true << QStringList{"Clip"};
    QTest::newRow("missing section") << list << QByteArray("ring") << false << QStringList();
    // A section that is there but empty counts as success, unlike a missing one.
    QTest::newRow("empty section") << QByteArray("<mediaList><section name=\"sound\"/></mediaList>")
                                   << QByteArray("sound") << true << QStringList();
    QTest::newRow("missing file") << QByteArray() << QByteArray("sound") << false << QStringList();
    // The text breaks off after a complete item. That item must not be added: a file that fails to
    // parse adds nothing.
    QTest::newRow("not XML") << QByteArray("<mediaList><section name=\"sound\"><item name=\"A\" path=\"/a\"/>")
                             << QByteArray("sound") << false << QStringList();
    QTest::newRow("other root element")
        << QByteArray("<ringList><section name=\"sound\"><item name=\"A\" path=\"/a\"/></section></ringList>")
        << QByteArray("sound") << false << QStringList();
}

void tst_hostkit::mediaListFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, section);
    QFETCH(bool, ok);
    QFETCH(QStringList, texts);
    const char* file = "/phone/resource/other-media.xml";
    // Removes what the previous data row wrote; otherwise the row without content would find an
    // old file.
    pathRemoveFile(file);
    if (!content.isEmpty())
        m_root.write(QString::fromLatin1(file), content);

    QComboBox combo;
    qAddComboBoxItem(&combo, "Default Ring", "/phone/resource/wav/ring.wav");
    QCOMPARE(qFillMediaCommboView(&combo, file, section.constData()), ok);
    QStringList shown;
    // Starts behind the default entry at index 0, so only what the file added is compared.
    for (int i = 1; i < combo.count(); ++i)
        shown << combo.itemText(i);
    QCOMPARE(shown, texts);
}

// --- Ring preview -------------------------------------------------------------------

void tst_hostkit::previewLogsStartsAndStops()
{
    qunsetenv("PHONE_SOUND_PLAYER");
    {
        // Lives in a block of its own so that its destructor runs before the log is read; the last
        // "stop" comes from there.
        soundPreview preview(nullptr, 35);
        preview.stopPreview();
        QCOMPARE(hostControl::previewLog(), QStringList());  // nothing was playing

        QVERIFY(preview.startPreview("/phone/resource/wav/ring1.wav"));
        QVERIFY(preview.isPlaying());
        // Starting while another sound plays stops that one first, which puts a "stop" between the
        // two starts.
        QVERIFY(preview.startPreview("/phone/resource/wav/ring2.wav"));
        preview.stopPreview();
        QVERIFY(!preview.isPlaying());
        // Nothing is playing any more, so this adds no entry; neither does the empty path below,
        // which is refused.
        preview.stopPreview();
        QVERIFY(!preview.startPreview(""));
        QVERIFY(preview.startPreview("/phone/resource/wav/ring3.wav"));
        QVERIFY(!preview.findChild<QProcess*>());  // no player configured
    }
    QCOMPARE(hostControl::previewLog(),
             (QStringList{"start /phone/resource/wav/ring1.wav 35", "stop", "start /phone/resource/wav/ring2.wav 35",
                          "stop", "start /phone/resource/wav/ring3.wav 35", "stop"}));
}

void tst_hostkit::previewRunsTheConfiguredPlayer()
{
    const QString out = m_root.file(QStringLiteral("/rundata/player.txt"));
    QFile::remove(out);
    // Writes its volume and file, then plays on until stopped.
    const QString script = m_root.file(QStringLiteral("/rundata/player.sh"));
    // The first argument, the output file, comes from the configured command; the sound file is
    // added as the second, and the volume comes through the environment. With exec the shell turns
    // into sleep, so stopping the player leaves no child process behind.
    m_root.write(QStringLiteral("/rundata/player.sh"),
                 "#!/bin/sh\nprintf '%s %s' \"$PHONE_SOUND_VOLUME\" \"$2\" > \"$1\"\nexec sleep 30\n");
    QVERIFY(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Both paths are quoted so that a blank in either does not split it into two arguments.
    qputenv("PHONE_SOUND_PLAYER", "\"" + QFile::encodeName(script) + "\" \"" + QFile::encodeName(out) + "\"");
    soundPreview preview(nullptr, 70);
    QVERIFY(preview.startPreview("/phone/resource/wav/ring2.wav"));
    // The player is already started and no longer needs the variable; removing it here keeps it
    // from later tests even if a check below fails.
    qunsetenv("PHONE_SOUND_PLAYER");
    QProcess* player = preview.findChild<QProcess*>();
    QVERIFY(player);
    // The player is a separate process, so the file is read repeatedly until volume and path are
    // there. The path is the real one below the test root, not the phone path.
    QTRY_COMPARE(m_root.read(QStringLiteral("/rundata/player.txt")),
                 "70 " + QFile::encodeName(m_root.file(QStringLiteral("/phone/resource/wav/ring2.wav"))));
    QTRY_COMPARE(player->state(), QProcess::Running);  // the script may write before the start is seen

    QElapsedTimer clock;
    clock.start();
    preview.stopPreview();
    // The script would run for 30 seconds, so returning within five shows that the player was
    // ended and not waited for.
    QVERIFY(clock.elapsed() < 5000);
    QVERIFY(!preview.findChild<QProcess*>());
    QCOMPARE(hostControl::previewLog(), (QStringList{"start /phone/resource/wav/ring2.wav 70", "stop"}));
}

// --- Dialog base and pop-ups ----------------------------------------------------------

void tst_hostkit::myWidgetPassesEventsOn()
{
    MyWidget filter;
    // Installed on the application, so the filter sees the events of all objects; one it swallowed
    // would be missing from the edit's text.
    qApp->installEventFilter(&filter);
    QLineEdit edit;
    QVERIFY(showActive(&edit));
    QTest::keyClicks(&edit, QStringLiteral("12#"));
    QTest::mouseClick(&edit, Qt::LeftButton);
    qApp->removeEventFilter(&filter);
    QCOMPARE(edit.text(), QStringLiteral("12#"));
}

void tst_hostkit::popupDialogsAreSharedAndDeletedAtQuit()
{
    // With 0 as the first argument an instance is only looked up, and there is none yet; 1 creates
    // it when needed.
    QVERIFY(!PopupDialog<PopupProbe>(0, 0));
    QPointer<PopupProbe> first = PopupDialog<PopupProbe>(1, 0);
    QVERIFY(first);
    QCOMPARE(PopupDialog<PopupProbe>(1, 0), first.data());
    QCOMPARE(PopupDialog<PopupProbe>(0, 0), first.data());
    hostControl::setPopupDialogsFail(true);
    // The simulated failure returns null even though an instance exists, but leaves it alone: the
    // same one is back two lines below.
    QVERIFY(!PopupDialog<PopupProbe>(1, 0));
    hostControl::setPopupDialogsFail(false);
    QCOMPARE(PopupDialog<PopupProbe>(1, 0), first.data());

    hostControl::deletePopupDialogs();
    QVERIFY(!first);
    QPointer<PopupProbe> second = PopupDialog<PopupProbe>(1, 0);
    QVERIFY(second);

    // A quitting application takes the instances along.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // Runs a real event loop that the queued quit ends at once; the instance has to be gone when
    // it returns.
    qApp->exec();
    QVERIFY(!second);
}

// The moc output below also covers Receiver, which needs its slots registered for SLOT() to find
// them.
QTEST_MAIN(tst_hostkit)
#include "tst_hostkit.moc"
