#include "qIME.h"

#include "keypadletters.h"
#include "multitap.h"
#include "qLooks.h"
#include "qSoftKeyBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QVariant>

namespace {

// Kept on the edit itself as dynamic properties, so they go with the edit and
// no table has to follow the edits' lifetimes.
const char* const METHODS_PROPERTY = "_host_ime_methods";
const char* const CURRENT_PROPERTY = "_host_ime_current";

QStringList methodsOf(const QWidget* pWidget)
{
    return pWidget ? pWidget->property(METHODS_PROPERTY).toStringList() : QStringList();
}

// The widget with the keyboard focus inside the dialog: the application's
// focus widget when it lies there, else the one the dialog would give the
// focus to when it becomes active (its window is not always active when a
// soft key is pressed through the keypad).
QWidget* focusedInside(QWidget* pDialog)
{
    if (!pDialog)
        return nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus && isChildOf(focus, pDialog))
        return focus;
    focus = pDialog->focusWidget();
    return focus && isChildOf(focus, pDialog) ? focus : nullptr;
}

// A character pending in the old method is typed before the method changes.
void commitPending(QLineEdit* pEdit)
{
    if (MultiTapInput* input = MultiTapInput::of(pEdit))
        input->commit();
}

}  // namespace

void qInstallIME(QLineEdit* pEdit, const char* lpszMethods)
{
    if (!pEdit)
        return;
    QStringList methods;
    const QStringList parts = QString::fromUtf8(lpszMethods ? lpszMethods : "").split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString method = part.trimmed();
        if (!method.isEmpty() && !methods.contains(method))
            methods.append(method);
    }
    if (methods.isEmpty()) {
        qUninstallIME(pEdit);
        return;
    }
    if (MultiTapInput* input = MultiTapInput::of(pEdit))
        input->commit();
    else
        new MultiTapInput(pEdit);
    pEdit->setProperty(METHODS_PROPERTY, methods);
    pEdit->setProperty(CURRENT_PROPERTY, methods.first());
}

void qUninstallIME(QLineEdit* pEdit)
{
    if (!pEdit)
        return;
    if (MultiTapInput* input = MultiTapInput::of(pEdit)) {
        input->commit();
        delete input;
    }
    pEdit->setProperty(METHODS_PROPERTY, QVariant());
    pEdit->setProperty(CURRENT_PROPERTY, QVariant());
}

bool qSetCurrentIME(QLineEdit* pEdit, const QString& method)
{
    if (!methodsOf(pEdit).contains(method))
        return false;
    commitPending(pEdit);
    pEdit->setProperty(CURRENT_PROPERTY, method);
    return true;
}

QString qGetCurrentIME(QWidget* pWidget)
{
    return pWidget ? pWidget->property(CURRENT_PROPERTY).toString() : QString();
}

QString qShift2NextIME(QLineEdit* pEdit)
{
    const QStringList methods = methodsOf(pEdit);
    if (methods.isEmpty())
        return QString();
    const int current = methods.indexOf(qGetCurrentIME(pEdit));
    const QString next = methods.at((current + 1) % methods.size());
    commitPending(pEdit);
    pEdit->setProperty(CURRENT_PROPERTY, next);
    return next;
}

void qOnIMEButtonClicked(QWidget* pDialog, qSoftKeyBar* pSoftKeyBar)
{
    auto* edit = qobject_cast<QLineEdit*>(focusedInside(pDialog));
    if (!edit || methodsOf(edit).isEmpty())
        return;
    const QString method = qShift2NextIME(edit);
    if (qSoftButton* key = pSoftKeyBar ? pSoftKeyBar->GetButtonByIndex(1) : nullptr)
        key->SetTitle(method);
}

void qOnBackspaceClicked(QWidget* pDialog)
{
    // QLineEdit::backspace() reports the change through textEdited(), as a
    // typed key would; the search lines rely on that to search again.
    auto* edit = qobject_cast<QLineEdit*>(focusedInside(pDialog));
    if (edit && edit->isEnabled() && !edit->isReadOnly())
        edit->backspace();
}

QString qReturnLineEdit(QLineEdit* pEdit)
{
    return pEdit ? pEdit->text() : QString();
}

char qKeypadDigit(QChar c)
{
    return keypadLetters::digitOf(c);
}
