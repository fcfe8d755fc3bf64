#pragma once

class QWidget;

// What assistive technology (a screen reader, through the desktop's accessibility bus) sees of the
// program's windows: only the controls a pupil can see. The windows keep controls that are never
// shown (the hidden command holders of the main window) and sub-menus shut to no height; Qt would list
// them all. A window or panel marked here lists only its children that are shown and have a size, and
// tells assistive technology when that changes.

// Installs the rule for every marked container; marking the first one installs it.
void installVisibleControlsOnlyRule();

// Marks a window or panel for the rule.
void listOnlyVisibleControls(QWidget* container);

// Tells assistive technology that the container's visible children changed (a sub-menu opened or shut).
void announceVisibleControlsChanged(QWidget* container);
