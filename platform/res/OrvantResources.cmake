# orvant_resources(TARGET <target> [NAME <name>]
#                  JAPANESE <script.rc>...  [ENGLISH <script_eng.rc>...]
#                  [SATELLITE_DIR <dir>])
#
# Compiles resource scripts with orvant-rc at build time:
# - the JAPANESE scripts into the built-in pack, embedded into <target> and registered before main()
#   (for a static library the pack's object is handed to every program that links it, so it is never
#   dropped by the linker);
# - the ENGLISH scripts into the satellite pack "Orvant_ENG.DLL" in SATELLITE_DIR
#   (default: <build>/bin/DLL, the program's "DLL/" folder).
# Every area adds both languages from the same ids: the Japanese and the English script of a table
# sit side by side (a.rc and a_eng.rc) and share their #define header. BITMAP and PNG entries name image
# files relative to their script; a script may #include a header of #define lines.
# A call per area is fine; each NAME (default: <target>_res) must be unique, and so must the ids across
# all built-in packs that end up in one program (they are searched in an unspecified order). Several calls that all
# write the satellite into the same folder must be merged into one call (one file per language).
set(ORVANT_RES_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

function(orvant_resources)
  cmake_parse_arguments(R "" "TARGET;NAME;SATELLITE_DIR" "JAPANESE;ENGLISH" ${ARGN})
  if(NOT R_TARGET OR NOT R_JAPANESE)
    message(FATAL_ERROR "orvant_resources: TARGET and JAPANESE are required")
  endif()
  if(NOT R_NAME)
    set(R_NAME ${R_TARGET}_res)
  endif()
  if(NOT R_SATELLITE_DIR)
    set(R_SATELLITE_DIR ${CMAKE_BINARY_DIR}/bin/DLL)
  endif()
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${R_NAME})
  # both steps write their dependency files here, in whichever order they run
  file(MAKE_DIRECTORY ${_out})
  set(_ja_abs)
  foreach(f ${R_JAPANESE})
    get_filename_component(_a ${f} ABSOLUTE)
    list(APPEND _ja_abs ${_a})
  endforeach()
  # The generated C++ file holds the built-in pack and registers it; the same pack is also written as
  # a file (target property ORVANT_BUILTIN_PACK) for the screenshot tool.
  add_custom_command(
    OUTPUT ${_out}/builtin_pack.cpp ${_out}/builtin.pack
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}
    COMMAND orvant-rc --language ja --cpp ${_out}/builtin_pack.cpp --pack ${_out}/builtin.pack
            --depfile ${_out}/builtin.d ${_ja_abs}
    DEPENDS orvant-rc ${_ja_abs}
    DEPFILE ${_out}/builtin.d
    COMMENT "Compiling the built-in resources of ${R_NAME}"
    VERBATIM)
  add_library(${R_NAME} OBJECT ${_out}/builtin_pack.cpp)
  target_link_libraries(${R_NAME} PRIVATE orvant_res)
  set_target_properties(${R_NAME} PROPERTIES ORVANT_BUILTIN_PACK ${_out}/builtin.pack)
  get_target_property(_type ${R_TARGET} TYPE)
  if(_type STREQUAL "STATIC_LIBRARY")
    target_sources(${R_TARGET} INTERFACE $<TARGET_OBJECTS:${R_NAME}>)
    target_link_libraries(${R_TARGET} PUBLIC orvant_res)
  elseif(_type STREQUAL "INTERFACE_LIBRARY")
    # The pack's objects go straight into every program that links the target.
    target_sources(${R_TARGET} INTERFACE $<TARGET_OBJECTS:${R_NAME}>)
    target_link_libraries(${R_TARGET} INTERFACE orvant_res)
  else()
    target_sources(${R_TARGET} PRIVATE $<TARGET_OBJECTS:${R_NAME}>)
    target_link_libraries(${R_TARGET} PRIVATE orvant_res)
  endif()

  if(R_ENGLISH)
    set(_en_abs)
    foreach(f ${R_ENGLISH})
      get_filename_component(_a ${f} ABSOLUTE)
      list(APPEND _en_abs ${_a})
    endforeach()
    add_custom_command(
      OUTPUT ${R_SATELLITE_DIR}/Orvant_ENG.DLL
      COMMAND ${CMAKE_COMMAND} -E make_directory ${R_SATELLITE_DIR}
      COMMAND orvant-rc --language en --pack ${R_SATELLITE_DIR}/Orvant_ENG.DLL --depfile ${_out}/eng.d ${_en_abs}
      DEPENDS orvant-rc ${_en_abs}
      DEPFILE ${_out}/eng.d
      COMMENT "Compiling the English resources of ${R_NAME}"
      VERBATIM)
    add_custom_target(${R_NAME}_eng ALL DEPENDS ${R_SATELLITE_DIR}/Orvant_ENG.DLL)
    add_dependencies(${R_TARGET} ${R_NAME}_eng)
  endif()
endfunction()
