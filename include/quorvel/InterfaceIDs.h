/*
 * Gives out the integer codes by which a caller asks an object for one of its interfaces. An
 * interface class returns its code from getInterfaceID(), and getAs() compares the requested
 * number with it, as UIElementProperties does before passing other codes to its base. All codes
 * share one series of four-character tags in which just the last character changes.
 */
#pragma once

#include "ztcore/base/FourCC.h"

namespace Quorvel {

/// What an element answers through getAs().
enum InterfaceID : int {
    // The series starts at the space character, and the last characters then follow ASCII order.
    kQvInterface_ElementBase = ZtCore::fourCC("M   "),
    kQvInterface_Container = ZtCore::fourCC("M  !"),
    // The backslash only escapes the quote, so the tag still has four characters.
    kQvInterface_Window = ZtCore::fourCC("M  \""),
    kQvInterface_Group = ZtCore::fourCC("M  #"),
    kQvInterface_Panel = ZtCore::fourCC("M  $"),
    kQvInterface_Button = ZtCore::fourCC("M  %"),
    kQvInterface_Checkbox = ZtCore::fourCC("M  &"),
    kQvInterface_DropDownList = ZtCore::fourCC("M  '"),
    kQvInterface_EditText = ZtCore::fourCC("M  ("),
    kQvInterface_LumexPlayer = ZtCore::fourCC("M  )"),
    kQvInterface_IconButton = ZtCore::fourCC("M  *"),
    kQvInterface_Image = ZtCore::fourCC("M  +"),
    kQvInterface_ListBox = ZtCore::fourCC("M  ,"),
    kQvInterface_ListItem = ZtCore::fourCC("M  -"),
    kQvInterface_MenuElement = ZtCore::fourCC("M  ."),
    kQvInterface_Progressbar = ZtCore::fourCC("M  /"),
    kQvInterface_RadioButton = ZtCore::fourCC("M  0"),
    kQvInterface_Scrollbar = ZtCore::fourCC("M  1"),
    kQvInterface_Slider = ZtCore::fourCC("M  2"),
    kQvInterface_StaticText = ZtCore::fourCC("M  3"),
    kQvInterface_TreeView = ZtCore::fourCC("M  4"),
    // The series skips "5" here, so position in the enum does not give the code.
    kQvInterface_Widget = ZtCore::fourCC("M  6"),
    kQvInterface_FrameworkControl = ZtCore::fourCC("M  7"),
    kQvInterface_ProxyWindow = ZtCore::fourCC("M  8"),
    kQvInterface_ElementInterface = ZtCore::fourCC("M  9"),
};

/// What a component answers through getAs().
enum ComponentInterfaceID : int {
    // Continues after the "9" of ElementInterface, so the two enums share no value although they
    // are separate types.
    kQvInterface_ElementProperties = ZtCore::fourCC("M  :"),
};

} // namespace Quorvel
