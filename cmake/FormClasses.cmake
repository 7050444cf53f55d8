# SPDX-License-Identifier: GPL-3.0-or-later
# Every Qt Designer form generates a class Ui::<name>. Two forms with one name
# give a program that links both two different classes under one name: which
# one each caller gets depends on the link order, and the wrong one overruns
# its allocation. Configuring fails on such a clash.
file(GLOB_RECURSE whirlan_forms RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/*.ui)
list(FILTER whirlan_forms EXCLUDE REGEX "^build")
set(whirlan_form_classes "")
foreach(form IN LISTS whirlan_forms)
  file(READ ${PROJECT_SOURCE_DIR}/${form} form_text)
  string(REGEX MATCH "<class>([A-Za-z_][A-Za-z0-9_]*)</class>" form_class "${form_text}")
  set(form_class "${CMAKE_MATCH_1}")
  if(NOT form_class)
    message(FATAL_ERROR "${form}: no form class found")
  endif()
  if(DEFINED whirlan_form_of_${form_class})
    message(FATAL_ERROR "${form} and ${whirlan_form_of_${form_class}} both generate the form class "
                        "Ui::${form_class}; give each form a class name of its own")
  endif()
  set(whirlan_form_of_${form_class} ${form})
endforeach()
