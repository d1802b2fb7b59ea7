#pragma once

// The dialog templates and menus of the program.

#include "platform/dialog/DialogTemplate.h"
#include "platform/window/Menu.h"
#include "res/Resource.h"

namespace res
{

extern const DialogTemplate kAboutDialog;            // 100 "About Mirsek.DOF"
extern const DialogTemplate kCalculatorDialog;       // 102 "Fotrima - Mirsek.DOF"
extern const MenuTemplate kCalculatorMenu;           // 138
extern const DialogTemplate kCameraInfoDialog;       // 131 "Film, Camera Information"
extern const DialogTemplate kHyperfocalChartDialog;  // 139 "Hyperfocal Chart"
extern const DialogTemplate kPrintStatusDialog;      // 147 "Printing"
extern const DialogTemplate kDofChartDialog;         // 149 "Depth of Field Chart"
extern const DialogTemplate kPlanSharpZoneDialog;    // 150 "Plan Sharp Zone"
extern const DialogTemplate kCocForPrintDialog;      // 151 "Circle of Confusion for Print"
extern const DialogTemplate kMoreCamerasDialog;      // 160 "More Cameras"
extern const DialogTemplate kCustomSensorDialog;     // 161 "Custom Sensor"
extern const DialogTemplate kCameraFormatInfoDialog; // 162 "Camera Information"
extern const DialogTemplate kLensesDialog;           // 163 "Lenses"
extern const DialogTemplate kListPrintPage1Dialog;   // 142, the page "Headers and Fonts"
extern const DialogTemplate kListPrintPage2Dialog;   // 143, the page "Margins"
extern const DialogTemplate kListPrintSetupDialog;   // 144 "List Print"

} // namespace res
