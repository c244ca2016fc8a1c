// The title bar that replaces a placeholder at the top of a dialog.
#pragma once

#include <QByteArray>
#include <QFrame>
#include <QSize>

class QLabel;

class qTopBar : public QFrame {
    Q_OBJECT
public:
    explicit qTopBar(QWidget* parent);

    void setTitle(const QString& title);
    QString title() const;
    // Phone path of the background picture.
    void setBackgroundImage(const char* lpszPath);
    QLabel* getlabTitle() const { return m_pTitle; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void showBackground();

    QLabel* m_pBackground;
    QByteArray m_backgroundPath;
    QSize m_backgroundSize;
    QLabel* m_pTitle;
};

// Puts a top bar in the placeholder's place (same parent and geometry, the
// placeholder's object name); the placeholder is hidden.
qTopBar* qReplaceTopBar(QWidget* pPlaceholder, const QString& title);
