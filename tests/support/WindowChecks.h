#pragma once

class QWidget;

// Deletes the widgets and timers that unloaded windows left for deletion.
void DeleteRetired();

// Whether a top-level window's frame is centred on the screen, to a pixel.
bool CentredOnTheScreen(const QWidget* window);

// For a test's cleanup(): no window of the program is loaded any more and no
// top-level widget is left over.
void VerifyNoWindowLeft();
