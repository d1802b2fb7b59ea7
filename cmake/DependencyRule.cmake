# The rooms of the code and the one-way rule between them: a room uses the rooms its list names,
# nothing else. The build links each room's library to exactly these (Rooms.cmake), and the
# include check (CheckIncludeRule.cmake, run with the tests) holds every #include to the same
# table. Only platform/ includes Qt.
set(MIRSEKDOF_ROOMS text optics charts platform res controls print app cli)
set(MIRSEKDOF_ROOM_USES_text "")
set(MIRSEKDOF_ROOM_USES_optics text)
set(MIRSEKDOF_ROOM_USES_charts optics text)
set(MIRSEKDOF_ROOM_USES_platform text)
set(MIRSEKDOF_ROOM_USES_res platform)
set(MIRSEKDOF_ROOM_USES_controls platform res text)
set(MIRSEKDOF_ROOM_USES_print controls platform res text)
set(MIRSEKDOF_ROOM_USES_app text optics charts platform res controls print)
# The command line prints through the print room's page layout and the platform's printer, and
# footers its pages with the maker's address the resources hold.
set(MIRSEKDOF_ROOM_USES_cli charts optics text print platform res)
set(MIRSEKDOF_QT_ROOM platform)
