# The libraries' files compiled in batches (cmake/batches.cmake) where
# VARLO_BATCHES is on. The files below compile alone: each has file-local
# names that clash with another file's of its folder, or (updater_app.cpp)
# defines the program's one application object, which must not come into a
# program along with a batch another program of its own needs.
set(VARLO_ALONE_SOURCES
    app/about_dlg.cpp
    app/frame_drawing.cpp
    app/frame_rendering.cpp
    app/own_update_check.cpp
    app/updater_app.cpp
    device/fm_presets_write.cpp
    device/hid_channel.cpp
    device/hid_recognition.cpp
    device/ps_batch_fixups.cpp
    device/ps_device_check.cpp
    device/ps_recognition.cpp
    device/ps_settings_transfer.cpp
    firmware/camera_and_loader_route.cpp
    firmware/camera_copy_route.cpp
    firmware/crc_loader_route.cpp
    firmware/hid_image_routes.cpp
    firmware/hid_image_stage.cpp
    firmware/loader_stages.cpp
    firmware/multi_pass_route.cpp
    firmware/process_runner.cpp
    firmware/reboot_polling_route.cpp
    firmware/report_and_hid_route.cpp
    firmware/report_channel_routes.cpp
    firmware/stm32_loader_route.cpp
    model/fm_write_routes.cpp
    pages/update/new_update_found.cpp
    platform/device/hid_backend.cpp
    platform/device/hidraw_backend.cpp
    platform/file.cpp
    platform/system/drives.cpp
    platform/ui/controls/button_control.cpp
    platform/ui/controls/combo_control.cpp
    platform/ui/controls/edit_control.cpp
    platform/ui/controls/header_control.cpp
    platform/ui/controls/progress_control.cpp
    platform/ui/controls/scrollbar_control.cpp
    platform/ui/controls/tooltip_control.cpp
    platform/ui/dialog.cpp
    pages/settings/device_setting_legacy.cpp
    pages/settings/device_setting_second_page.cpp
    pages/settings/fm_preset_rows.cpp
    sim/block_family_device.cpp
    sim/hid_backend.cpp
    sim/loader_switch_device.cpp
    text/label_lists.cpp
)

# Sets the list var of the target's sources to its batches and lone files.
function(varlo_library_sources var target)
  if(NOT VARLO_BATCHES)
    return()
  endif()
  set(alone)
  foreach(relative IN LISTS VARLO_ALONE_SOURCES)
    list(APPEND alone ${CMAKE_SOURCE_DIR}/${relative})
  endforeach()
  list(FILTER alone INCLUDE REGEX ".")
  set(sources ${${var}})
  set(lone)
  foreach(source IN LISTS sources)
    if(source IN_LIST alone)
      list(APPEND lone ${source})
    endif()
  endforeach()
  varlo_batches(batched ${target} "${sources}" ALONE ${lone})
  set(${var} ${batched} PARENT_SCOPE)
endfunction()
