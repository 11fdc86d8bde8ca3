#pragma once

#include <functional>
#include <string>

class QWidget;

/// Carries out `host::CaptureFirstWindow`.
namespace qelui::qt::WindowCapture {

void Request(std::string path, std::function<void(bool saved)> done);
void NoteShown(QWidget& window);

/// Saves the picture now if it is awaited of this window.
void Finish(QWidget& window);

} // namespace qelui::qt::WindowCapture
