# The rooms of the code and the one-way rule between them: a room uses the rooms its list names,
# nothing else, and only rooms listed before it, so that no circle can form. The build links each
# room's library to exactly these (Rooms.cmake), and the include check (CheckIncludeRule.cmake, run
# with the tests) holds every #include to the same table. Only platform/ includes Qt.
set(MIRSEKDOF_ROOMS text optics charts gear platform res controls print app cli)
set(MIRSEKDOF_ROOM_USES_text "")
set(MIRSEKDOF_ROOM_USES_optics text)
set(MIRSEKDOF_ROOM_USES_charts optics text)
# The lens database, read through lensfun, feeds optics/ with formats; optics/ never sees it.
set(MIRSEKDOF_ROOM_USES_gear optics text)
set(MIRSEKDOF_ROOM_USES_platform text)
set(MIRSEKDOF_ROOM_USES_res platform)
set(MIRSEKDOF_ROOM_USES_controls platform res text)
set(MIRSEKDOF_ROOM_USES_print controls platform res text)
set(MIRSEKDOF_ROOM_USES_app text optics charts gear platform res controls print)
# The command line prints through the print room's page layout and the platform's printer, and
# footers its pages with the maker's address the resources hold.
set(MIRSEKDOF_ROOM_USES_cli charts gear optics text print platform res)
set(MIRSEKDOF_QT_ROOM platform)

# platform/ is one library, and its folders keep the same rule among themselves. The headers at
# platform/'s top (Types.h, QtText.h) serve every folder and include none. The files and the
# clock come first; the window system draws; the controls, lists and printers are windows; a
# dialog builds its items from all of them.
set(MIRSEKDOF_PLATFORM_ROOMS system draw window controls list print dialog)
set(MIRSEKDOF_PLATFORM_ROOM_USES_system "")
set(MIRSEKDOF_PLATFORM_ROOM_USES_draw "")
set(MIRSEKDOF_PLATFORM_ROOM_USES_window draw system)
set(MIRSEKDOF_PLATFORM_ROOM_USES_controls window draw)
set(MIRSEKDOF_PLATFORM_ROOM_USES_list window draw)
set(MIRSEKDOF_PLATFORM_ROOM_USES_print window draw system)
set(MIRSEKDOF_PLATFORM_ROOM_USES_dialog controls list window draw)
