#pragma once

#define WIN32_API __attribute__((visibility("default")))

class QWidget;

/// The few system calls that the back end makes, answered by the toolkit.
namespace win32 {

struct Module;

/// A Qt host passes the top-level widget of its window.
using HWND = QWidget*;

/// Null stands for the host's executable.
using HMODULE = const Module*;

} // namespace win32
