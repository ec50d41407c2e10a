#pragma once

#include <QString>
#include <QWidget>

namespace kivora::test {

// What a pupil does with the mouse and keyboard, on real widgets.

// The control whose design name is `name` ("Text1(3)", "Command1").
template <typename T> T *control(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// Clicks a button or picture in the middle with the left button.
void click(QWidget *widget);

// Types text into a box as the pupil does. ASCII is typed key by key; other
// text (full-width digits from an input method) is committed as an input
// method commits it.
void type(QWidget *box, const QString &text);

// Loads the offscreen platform's fonts and the program's substitutions; call
// from initTestCase().
void initialiseTestPlatform();

} // namespace kivora::test
