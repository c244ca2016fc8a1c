// The phone's look: fonts, colours, button pictures, table styles.
#pragma once

#include <QPixmap>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTableWidget;
class QWidget;

// Font of nSize pixels and weight nWeight (QFont weights, 75 bold) for the
// widget; bChildren also sets it on the widgets inside.
void setFontStyle(int nSize, int nWeight, QWidget* pWidget, bool bChildren);
// Text colour of an editable (bEnabled) or read-only field.
void setWgtFontColor(QWidget* pWidget, bool bEnabled);
void SetLabel(QLabel* pLabel);
void setupComboBox(QComboBox* pCombo);
void setupLineEdit(QLineEdit* pEdit);
void setupSpeedDialList(QTableWidget* pTable);
// Pictures for the normal, pressed and disabled states (phone paths),
// appended to the button's style sheet.
void SetButton3StatusImage(QPushButton* pButton, const char* lpszNormal, const char* lpszPressed, const char* lpszDisabled);
// Removes the button's own border and the native focus frame; the phone's
// focus ring stays. Combo boxes, line edits and lists set up here show the
// same ring while they have the keyboard focus.
void SetButtonNoLine(QPushButton* pButton);
void SetTabWdtTransparent(QTableWidget* pTable, bool bTransparent);
void SetTabWgtNormalProperty(QTableWidget* pTable, bool bWithHeaders);
void SetTabWgtScrollStyle(QTableWidget* pTable);
// Removes every row; columns and settings stay.
void qResetTableWidgetContent(QTableWidget* pTable);
// True when obj is pParent or lies inside it.
bool isChildOf(QObject* obj, QObject* pParent);

// Sets a style sheet whose url(...) phone paths resolve under the phone root.
void qSetStyleSheet(QWidget* pWidget, const QString& styleSheet);
// The style sheet text with its url(...) phone paths resolved: absolute paths,
// quoted or not, with or without spaces inside the brackets. Relative and
// resource (":/") urls and all other text stay as they are.
QString qResolveStyleSheet(const QString& styleSheet);
// The picture at a phone path; a null pixmap when there is none.
QPixmap qLoadPixmap(const char* lpszPath);
// The picture at a phone path as the widget's background, from its top left
// corner at the picture's own size (a bar's band of the same size as the
// bar): drawn as a label showing it would, kept as a narrow strip when its
// rows repeat. Without a picture there the widget draws no background.
void qSetBandPicture(QWidget* pWidget, const char* lpszPath);
