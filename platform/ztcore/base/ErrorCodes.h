#pragma once

namespace ZtCore {

/// The codes whose texts the core supplies. Scripts see them as an error's `number`.
enum ErrorCode : int {
    kErrOK = 0,
    kErrGeneral = 1,
    kErrUndefined = 2,
    kErrCannotInvoke = 7,
    kErrSyntax = 8,
    kErrBadArgument = 19,
    kErrMissingArgument = 20,
    kErrNotAnObject = 21,
    kErrNoConstructor = 22,
    kErrNoSuchMethod = 24,
    kErrExpected = 25,
    kErrTooDeep = 27,
    kErrNotAllowed = 32,
    kErrOutOfRange = 41,
    kErrInvalidObject = 45,
    kErrReadOnly = 46,
    kErrBadType = 47,
    kErrFileNotFound = 48,
    kErrInputOutput = 52,
    kErrPermissionDenied = 53,
    kErrScriptException = 54,
    kErrNotCallable = 55,
    kErrOutOfMemory = -28,
    kErrUnexpectedException = -29,
    kErrBadObject = -33,
    kErrNotSupported = -36,
};

} // namespace ZtCore
