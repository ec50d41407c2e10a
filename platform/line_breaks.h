#pragma once

class QValidator;

namespace kivora {

// How the answer boxes take in a line break that comes from outside the
// keyboard: a paste, the X selection pasted with the middle button, a drop or
// an input method's commit. Each kind of box shares one validator with every
// other box of its kind, so that a sheet of a hundred boxes builds nothing
// more per box. Neither validator ever rejects input.

// For a multi-line box: every CR LF, lone CR and lone LF becomes one
// MultiLineTextBox::breakMark. The first call also has the program put a
// break that it copies or cuts on the clipboard as CR LF, not as the mark.
const QValidator *multiLineBreakValidator();

// For a one-line box: an inserted run keeps only its text before its first
// line break; the rest of the box stays as it was.
const QValidator *oneLineBreakValidator();

} // namespace kivora
