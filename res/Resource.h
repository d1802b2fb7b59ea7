#pragma once

// The identifiers of the program's resources: dialogs, their items, menu commands, icons.

// Dialog templates
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_MIRSEKDOF_DIALOG = 102;
inline constexpr int IDD_CAMERA_INFO = 131;
inline constexpr int IDD_HYPERFOCAL_CHART = 139;
inline constexpr int IDD_LIST_PRINT_PAGE1 = 142;
inline constexpr int IDD_LIST_PRINT_PAGE2 = 143;
inline constexpr int IDD_LIST_PRINT_SETUP = 144;
inline constexpr int IDD_PRINT_STATUS = 147;
inline constexpr int IDD_DOF_CHART = 149;
inline constexpr int IDD_PLAN_SHARP_ZONE = 150;
inline constexpr int IDD_COC_FOR_PRINT = 151;
inline constexpr int IDD_MORE_CAMERAS = 160;
inline constexpr int IDD_CUSTOM_SENSOR = 161;
inline constexpr int IDD_CAMERA_FORMAT_INFO = 162;
inline constexpr int IDD_LENSES = 163;

// Icons, bitmaps, menus, cursors, animations
inline constexpr int IDR_MAINFRAME = 128;    // the program icon
inline constexpr int IDB_MARGINS_PAGE = 132; // a page between the margin fields
inline constexpr int IDR_MENU = 138;
inline constexpr int IDC_HAND_CURSOR = 145;
inline constexpr int IDR_PRINT_ANIMATION = 148;

// Calculator dialog (102)
inline constexpr int IDC_CAMERA = 1000;
inline constexpr int IDC_FOCAL = 1001;
inline constexpr int IDC_FSTOP = 1002;
inline constexpr int IDC_DISTANCE = 1003;
inline constexpr int IDC_UNITS = 1004;
inline constexpr int IDC_CALCULATE = 1005;
inline constexpr int IDC_NEAR = 1006;
inline constexpr int IDC_FAR = 1007;
inline constexpr int IDC_HYPERFOCAL = 1008;
inline constexpr int IDC_COC = 1009;
inline constexpr int IDC_TOTAL = 1011;
inline constexpr int IDC_INFO = 1013;
inline constexpr int IDC_DIOPTER = 1024;
inline constexpr int IDC_COC_REFERENCE = 1025;
inline constexpr int IDC_EFFECTIVE_FOCAL = 1026;
inline constexpr int IDC_DOF_DIAGRAM = 1078; // the sharp zone along the distance axis
inline constexpr int IDC_LENS = 1150;        // opens the lenses of the format's mount

// Camera information dialog (131)
inline constexpr int IDC_INFO_EXIF_NAME = 1015;
inline constexpr int IDC_INFO_NAME = 1016;
inline constexpr int IDC_INFO_SENSOR_SIZE = 1017;
inline constexpr int IDC_INFO_IMAGE_SIZE = 1018;
inline constexpr int IDC_INFO_RESOLUTION = 1019;
inline constexpr int IDC_INFO_IMAGE_RATIO = 1020;
inline constexpr int IDC_INFO_IMAGE_CIRCLE = 1021;
inline constexpr int IDC_INFO_CROP_FACTOR = 1022;
inline constexpr int IDC_INFO_COC = 1023;

// About box (100)
inline constexpr int IDC_ABOUT_LINK = 1012;

// Hyperfocal chart dialog (139)
inline constexpr int IDC_HF_GENERATE = 1010;
inline constexpr int IDC_HF_UNITS = 1027;
inline constexpr int IDC_HF_COC = 1028;
inline constexpr int IDC_HF_LENS_LIST = 1032;
inline constexpr int IDC_HF_FSTOP_LIST = 1033;
inline constexpr int IDC_HF_CHART = 1037;
inline constexpr int IDC_HF_PRINT = 1040;

// Depth-of-field chart dialog (149)
inline constexpr int IDC_DOF_PRINT = 1010;
inline constexpr int IDC_DOF_FSTOP_LIST = 1066;
inline constexpr int IDC_DOF_CHART = 1067;
inline constexpr int IDC_DOF_GENERATE = 1068;
inline constexpr int IDC_DOF_FOCAL = 1069;
inline constexpr int IDC_DOF_DISTANCE_LIST = 1070;
inline constexpr int IDC_DOF_UNITS = 1071;
inline constexpr int IDC_DOF_COC = 1072;
inline constexpr int IDC_DOF_INCREMENT = 1073;
inline constexpr int IDC_DOF_START = 1074;
inline constexpr int IDC_DOF_END = 1075;
inline constexpr int IDC_DOF_VIEW = 1076;  // switches the chart between table and graph
inline constexpr int IDC_DOF_GRAPH = 1077; // the chart as a graph

// List print setup (144) and its pages "Headers and Fonts" (142) and "Margins" (143)
inline constexpr int IDC_PRINT_HEADER_TEXT = 1041;
inline constexpr int IDC_PRINT_PAGE_FORMAT = 1042;
inline constexpr int IDC_PRINT_HEADER_FONT = 1043;
inline constexpr int IDC_PRINT_HEADER_SIZE = 1044;
inline constexpr int IDC_PRINT_FOOTER_FONT = 1045;
inline constexpr int IDC_PRINT_FOOTER_SIZE = 1046;
inline constexpr int IDC_PRINT_CONTENT_FONT = 1047;
inline constexpr int IDC_PRINT_CONTENT_SIZE = 1048;
inline constexpr int IDC_PRINT_FOOTER_TEXT = 1049;
inline constexpr int IDC_MARGIN_TOP = 1050;
inline constexpr int IDC_MARGIN_RIGHT = 1051;
inline constexpr int IDC_MARGIN_TOP_SPIN = 1052;
inline constexpr int IDC_MARGIN_RIGHT_SPIN = 1053;
inline constexpr int IDC_MARGIN_LEFT = 1054;
inline constexpr int IDC_MARGIN_LEFT_SPIN = 1055;
inline constexpr int IDC_MARGIN_BOTTOM = 1056;
inline constexpr int IDC_MARGIN_BOTTOM_SPIN = 1057;
inline constexpr int IDC_PRINT_TAB = 1064;
inline constexpr int IDC_PRINTER_SETUP = 1065;
inline constexpr int IDC_PRINT_PREVIEW = 1079; // the pages as they will print

// Print progress window (147)
inline constexpr int IDC_PRINT_PERCENT = 1058;
inline constexpr int IDC_PRINT_JOB_LINE = 1059;
inline constexpr int IDC_PRINT_PAGE_LINE = 1060;
inline constexpr int IDC_PRINT_PROGRESS = 1062;
inline constexpr int IDC_PRINT_ANIMATION = 1063;

// "Plan Sharp Zone" (dialog 150)
inline constexpr int IDC_PLAN_UNITS = 1080;
inline constexpr int IDC_PLAN_FOCAL = 1081;
inline constexpr int IDC_PLAN_COC = 1082;
inline constexpr int IDC_PLAN_NEAR = 1083;
inline constexpr int IDC_PLAN_FAR = 1084;
inline constexpr int IDC_PLAN_FAR_INFINITY = 1085;
inline constexpr int IDC_PLAN_COMPUTE = 1086;
inline constexpr int IDC_PLAN_FOCUS = 1087;
inline constexpr int IDC_PLAN_FNUMBER = 1088;
inline constexpr int IDC_PLAN_STOP = 1089;
inline constexpr int IDC_PLAN_STOP_NEAR = 1090;
inline constexpr int IDC_PLAN_STOP_FAR = 1091;
inline constexpr int IDC_PLAN_NOTE = 1092;
inline constexpr int IDC_PLAN_USE = 1093;
inline constexpr int IDC_PLAN_STACK_FSTOP = 1094;
inline constexpr int IDC_PLAN_OVERLAP = 1095;
inline constexpr int IDC_PLAN_LIST = 1096;
inline constexpr int IDC_PLAN_PICTURE = 1097; // every frame's zone along the distance axis
inline constexpr int IDC_PLAN_PRINT = 1098;
inline constexpr int IDC_PLAN_STACK_NOTE = 1099; // what the shot list says besides its frames

// "Circle of Confusion for Print" (dialog 151)
inline constexpr int IDC_COC_CAMERA = 1100;
inline constexpr int IDC_COC_METHOD = 1101;
inline constexpr int IDC_COC_PRINT_WIDTH = 1102;
inline constexpr int IDC_COC_PRINT_HEIGHT = 1103;
inline constexpr int IDC_COC_PRINT_UNIT = 1104;
inline constexpr int IDC_COC_VIEWING = 1105;
inline constexpr int IDC_COC_ACUITY = 1106;
inline constexpr int IDC_COC_PIXELS = 1107;
inline constexpr int IDC_COC_FORMAT_RESULT = 1108;
inline constexpr int IDC_COC_REFERENCE_RESULT = 1109;
inline constexpr int IDC_COC_NOTE = 1110;

// "More Cameras" (dialog 160)
inline constexpr int IDC_CAMERAS_SEARCH = 1120;
inline constexpr int IDC_CAMERAS_LIST = 1121;
inline constexpr int IDC_CAMERAS_PROBLEM = 1122; // why the lens database offers no camera
inline constexpr int IDC_CAMERAS_CUSTOM = 1123;

// "Custom Sensor" (dialog 161)
inline constexpr int IDC_SENSOR_NAME = 1130;
inline constexpr int IDC_SENSOR_WIDTH = 1131;
inline constexpr int IDC_SENSOR_HEIGHT = 1132;
inline constexpr int IDC_SENSOR_PIXELS = 1133;

// "Camera Information" of a camera beyond the table (dialog 162)
inline constexpr int IDC_FORMAT_NAME = 1140;
inline constexpr int IDC_FORMAT_MAKER = 1141;
inline constexpr int IDC_FORMAT_MODEL = 1142;
inline constexpr int IDC_FORMAT_MOUNT = 1143;
inline constexpr int IDC_FORMAT_CROP_FACTOR = 1144;
inline constexpr int IDC_FORMAT_SENSOR_SIZE = 1145;
inline constexpr int IDC_FORMAT_COC = 1146;
inline constexpr int IDC_FORMAT_SOURCE = 1147; // where the camera's data come from
// "Lenses" (dialog 163)
inline constexpr int IDC_LENS_SEARCH = 1151;
inline constexpr int IDC_LENS_LIST = 1152;
inline constexpr int IDC_LENS_PROBLEM = 1153; // why the list is empty, when the database is

// Menu commands (menu 138)
inline constexpr int ID_FILE_EXIT = 32771;
inline constexpr int ID_HELP_ABOUT = 32772;
inline constexpr int ID_TOOLS_HYPERFOCAL_CHART = 32773;
inline constexpr int ID_TOOLS_DOF_CHART = 32774;
inline constexpr int ID_TOOLS_PLAN_SHARP_ZONE = 32775;
inline constexpr int ID_TOOLS_COC_FOR_PRINT = 32776;
// The aperture steps, in the order of optics::ApertureSteps.
inline constexpr int ID_TOOLS_STEPS_WHOLE = 32777;
inline constexpr int ID_TOOLS_STEPS_HALF = 32778;
inline constexpr int ID_TOOLS_STEPS_THIRD = 32779;

// A chart window's commands, in its chart's context menu and on its keys
inline constexpr int ID_CHART_COPY = 32780;
inline constexpr int ID_CHART_SELECT_ALL = 32781;
inline constexpr int ID_CHART_SAVE_CSV = 32782;
inline constexpr int ID_CHART_SAVE_PDF = 32783;
inline constexpr int ID_GRAPH_COPY = 32784;
inline constexpr int ID_GRAPH_SAVE = 32785;
