// Pop-up hints (tooltips) that can be switched off for the whole program.
#pragma once

namespace quibrel::ui {

// Off: one application-wide event filter swallows every tooltip event. Needs a QApplication.
void setHintsEnabled(bool enabled);
bool hintsEnabled();

} // namespace quibrel::ui
