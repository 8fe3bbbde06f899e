// Tabs made to fit their page control. The designed sheets' captions carry their own room (an
// ideographic space at each end); with sheets added beside them, the style's padding around
// the captions would push the last tabs out of the window and bring up scroll arrows.
#pragma once

class QTabWidget;

namespace quibrel::ui {

// Narrows the padding beside every tab caption of `pages` (never below 0) as far as the tabs
// need to fit its width, with the style kept otherwise; tabs that fit already change nothing.
// Call once every tab is in and the control has its size and font.
void fitTabsToWidth(QTabWidget& pages);

} // namespace quibrel::ui
