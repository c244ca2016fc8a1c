// Scripted input for the simulator (--keys): steps played after start-up
// through the path real input takes, to the active window and its focus
// widget, each once the previous one has settled.
//
// Steps, separated by spaces:
//   a key by its Qt portable name ("0"-"9", "*", "#", "Up", "Return",
//   "Enter", "Escape", "F1"-"F12", a letter ...), pressed and released;
//   tap:X,Y    a tap at that point of the phone screen;
//   type:TEXT  TEXT typed character by character as keyboard text (UTF-8);
//   wait:MS    a pause of MS milliseconds.
#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class SimScreen;

struct SimStep {
    enum class Kind { Key, Tap, Type, Wait };
    Kind kind = Kind::Key;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    QPoint at;
    int ms = 0;
};

// The steps of a script; false with the first step it does not know in
// *pBadStep.
bool parseSimSteps(const QString& script, QList<SimStep>* pSteps, QString* pBadStep);

// Calls back once the screen's top window is the active one and what was
// posted by then has been delivered (after three seconds whatever the state).
void whenScreenSettled(SimScreen* pScreen, std::function<void()> callback);

class SimKeyScript : public QObject {
    Q_OBJECT
public:
    SimKeyScript(SimScreen* pScreen, const QList<SimStep>& steps, QObject* parent = nullptr);
    // Plays the steps from the event loop; finished() follows the last one.
    void start();

signals:
    void finished();

private:
    void playNext();
    void play(const SimStep& step);

    SimScreen* m_pScreen;
    QList<SimStep> m_steps;
    int m_nNext = 0;
};
