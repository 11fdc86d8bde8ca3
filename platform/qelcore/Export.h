/*
 * Makes marked symbols visible outside their shared library, whatever the build's default.
 */
#pragma once

#define QELCORE_API __attribute__((visibility("default")))
