#include "xMessageBox.h"

#include "ImageManager.h"
#include "LanguageHelper.h"
#include "hoststate.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Records the call and tells whether an answer was decided without showing a
// box (queued, or real boxes switched off). Returns the index of the record.
int recordCall(const QString& title, const QString& text, int nKind, QWidget* parent, int nTimeout,
               bool* pDecided, int* pAnswer)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    hostControl::MessageBoxRecord record;
    record.title = title;
    record.text = text;
    record.kind = nKind;
    record.last = nTimeout;
    record.parent = parent;
    *pDecided = true;
    if (!state.messageBoxAnswers.isEmpty())
        *pAnswer = state.messageBoxAnswers.takeFirst();
    else if (!state.showRealMessageBoxes)
        *pAnswer = 0;
    else
        *pDecided = false;
    record.answer = *pDecided ? *pAnswer : 0;
    state.messageBoxes.append(record);
    return state.messageBoxes.size() - 1;
}

void recordAnswer(int index, const QString& title, const QString& text, int answer)
{
    HostState& state = hostState();
    QMutexLocker lock(&state.mutex);
    // The records may have been cleared while the box was up.
    if (index < state.messageBoxes.size() && state.messageBoxes.at(index).title == title
        && state.messageBoxes.at(index).text == text)
        state.messageBoxes[index].answer = answer;
}

constexpr int BOX_WIDTH = 520;
constexpr int BOX_HEIGHT = 250;
constexpr int TITLE_HEIGHT = 46;
constexpr int KEY_HEIGHT = 44;
constexpr int OK_KEY = 0;      // soft key 1
constexpr int CANCEL_KEY = 3;  // soft key 4

// The phone's box: the theme's panel with a title band, the text, and the
// answers on soft keys 1 (OK) and 4 (Cancel). Enter is OK, Esc is Cancel;
// closing a notice in any way has it seen.
class PhoneMessageBox : public QDialog {
public:
    PhoneMessageBox(const QString& title, const QString& text, int nKind, QWidget* parent)
        : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
        , m_panel(GetImageManager()->GetImage("mb_bg_s.png"))
        , m_band(GetImageManager()->GetImage("gen_top_bg.png"))
    {
        setObjectName(QStringLiteral("xMessageBox"));
        setWindowTitle(title);
        setWindowModality(Qt::ApplicationModal);
        setFixedSize(BOX_WIDTH, BOX_HEIGHT);
        QPalette look = palette();
        look.setColor(QPalette::Window, QColor(29, 53, 87));
        setPalette(look);

        auto* titleLabel = new QLabel(title, this);
        titleLabel->setObjectName(QStringLiteral("labTitle"));
        titleLabel->setAlignment(Qt::AlignCenter);
        titleLabel->setFixedHeight(TITLE_HEIGHT);
        auto* textLabel = new QLabel(text, this);
        textLabel->setObjectName(QStringLiteral("labText"));
        textLabel->setAlignment(Qt::AlignCenter);
        textLabel->setWordWrap(true);
        textLabel->setContentsMargins(16, 0, 16, 0);
        auto* keys = new qSoftKeyBar(this);
        keys->setObjectName(QStringLiteral("softKeyBar"));
        keys->setFixedHeight(KEY_HEIGHT);

        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(4, 0, 4, 4);
        column->setSpacing(0);
        column->addWidget(titleLabel);
        column->addWidget(textLabel, 1);
        column->addWidget(keys);

        setFontStyle(18, 75, this, true);
        setFontStyle(18, 50, textLabel, false);
        for (QLabel* label : {titleLabel, textLabel}) {
            QPalette colours = label->palette();
            colours.setColor(QPalette::WindowText, label == titleLabel ? QColor(Qt::white) : QColor(29, 53, 87));
            label->setPalette(colours);
        }

        keys->SetButton(OK_KEY, QStringLiteral("OK"), CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "OK")),
                        this, SLOT(accept()));
        if (nKind == XMB_CONFIRMATION)
            keys->SetButton(CANCEL_KEY, QStringLiteral("Cancel"),
                            CLanguageHelper::Translate(QT_TRANSLATE_NOOP("PhoneBook", "Cancel")), this, SLOT(reject()));
        for (int i = 0; i < qSoftKeyBar::KEY_COUNT; ++i) {
            qSoftButton* key = keys->GetButtonByIndex(i);
            key->HideButton(!key->m_strName.isEmpty());
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            accept();
            return;
        }
        QDialog::keyPressEvent(event);  // Esc rejects
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect all = rect();
        if (m_panel.isNull())
            painter.fillRect(all, QColor(241, 245, 249));
        else
            painter.drawPixmap(all, m_panel);
        const QRect band(0, 0, width(), TITLE_HEIGHT);
        if (m_band.isNull())
            painter.fillRect(band, QColor(39, 76, 119));
        else
            painter.drawPixmap(band, m_band);
    }

private:
    QPixmap m_panel;
    QPixmap m_band;
};

}  // namespace

int xMessageBox(const QString& title, const QString& text, int nKind, QWidget* parent, int nTimeout)
{
    bool decided = false;
    int answer = 0;
    const int index = recordCall(title, text, nKind, parent, nTimeout, &decided, &answer);
    if (decided)
        return answer;

    // The state lock is free from here on: the box runs an event loop, in
    // which anything else may trace or record. The box lives on the heap: its
    // parent may be deleted while it is up, and takes the box along.
    QPointer<PhoneMessageBox> box = new PhoneMessageBox(title, text, nKind, parent);

    // Running out of time counts as dismissing: a notice has then been seen,
    // a confirmation has not been given.
    if (nTimeout > 0) {
        QTimer::singleShot(nTimeout * 1000, box, [box] {
            if (box->isVisible())
                box->reject();
        });
    }

    const int result = box->exec();
    // A box taken along by its parent has not been answered.
    answer = 0;
    if (box) {
        answer = nKind != XMB_CONFIRMATION || result == QDialog::Accepted ? 1 : 0;
        delete box.data();
    }
    recordAnswer(index, title, text, answer);
    return answer;
}
