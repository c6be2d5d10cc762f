#pragma once

namespace editor {

// The web site the program comes from, named by the main window, the about
// window and the reminder.
inline constexpr char kSiteAddress[] = "zorvan.example.org";

}  // namespace editor
