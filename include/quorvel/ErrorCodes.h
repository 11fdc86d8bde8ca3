/*
 * Gives the library one family of names for its error codes, made of two groups. The first renames
 * values of the core, so a code can pass between both layers without translation and compares
 * equal under either name. The second has numbers of its own, from 501 up.
 */
#pragma once

#include "ztcore/base/ErrorCodes.h"

namespace Quorvel {

// The codes that Quorvel raises. Those below 500, and their texts, are the core's.
inline constexpr int kQvOK = ZtCore::kErrOK;
inline constexpr int kQvError_General = ZtCore::kErrGeneral;
inline constexpr int kQvError_Undefined = ZtCore::kErrUndefined;
inline constexpr int kQvError_CannotInvoke = ZtCore::kErrCannotInvoke;
inline constexpr int kQvError_BadArgument = ZtCore::kErrBadArgument;
inline constexpr int kQvError_MissingArgument = ZtCore::kErrMissingArgument;
inline constexpr int kQvError_NoSuchMethod = ZtCore::kErrNoSuchMethod;
inline constexpr int kQvError_Expected = ZtCore::kErrExpected;
// The one alias here whose name departs from the core's: code that receives it cannot tell it from
// kErrNotAllowed, and a switch with both as case labels does not compile.
inline constexpr int kQvError_NotDrawable = ZtCore::kErrNotAllowed;
inline constexpr int kQvError_OutOfRange = ZtCore::kErrOutOfRange;
inline constexpr int kQvError_ReadOnly = ZtCore::kErrReadOnly;
inline constexpr int kQvError_BadType = ZtCore::kErrBadType;
inline constexpr int kQvError_FileNotFound = ZtCore::kErrFileNotFound;
inline constexpr int kQvError_NotCallable = ZtCore::kErrNotCallable;
inline constexpr int kQvError_OutOfMemory = ZtCore::kErrOutOfMemory;
inline constexpr int kQvError_UnexpectedException = ZtCore::kErrUnexpectedException;
inline constexpr int kQvError_BadObject = ZtCore::kErrBadObject;
inline constexpr int kQvError_NotSupported = ZtCore::kErrNotSupported;
// From here on the numbers are written out. A new one must differ from the rest and stay above the
// core's range, or two failures would look alike to a caller that compares codes.
inline constexpr int kQvError_NotInitialized = 501;
inline constexpr int kQvError_BadElementType = 502;
inline constexpr int kQvError_ElementTypeRequired = 503;
inline constexpr int kQvError_ListItemTypeRequired = 504;
inline constexpr int kQvError_BadSelectionTarget = 505;
inline constexpr int kQvError_CreateControlFailed = 506;
inline constexpr int kQvError_InitialBoundsFailed = 507;
inline constexpr int kQvError_InitialTextFailed = 508;
inline constexpr int kQvError_BadImageData = 509;
inline constexpr int kQvError_BadFontName = 510;
inline constexpr int kQvError_BadFontStyle = 511;
inline constexpr int kQvError_ElementTypeNotSupported = 512;
inline constexpr int kQvError_UnknownAlignment = 513;
inline constexpr int kQvError_BadAlignmentCombination = 514;
inline constexpr int kQvError_CannotSetProperty = 515;
inline constexpr int kQvError_CannotChangeRegistration = 516;
inline constexpr int kQvError_IncompatibleToolkit = 517;
inline constexpr int kQvError_DrawRecursion = 518;
inline constexpr int kQvError_PlayerAlreadyActive = 519;
// Stands apart from the run that ends at 519, so the next number in sequence is 520, not 552.
inline constexpr int kQvError_StartOrExitFailed = 551;

} // namespace Quorvel
