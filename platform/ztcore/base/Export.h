#pragma once

#define ZTCORE_API __attribute__((visibility("default")))
