#pragma once

// The components that nearly every element class attaches.

#include "objectmodel/components/ComponentProperties.h"
#include "objectmodel/components/ControlProperties.h"
#include "objectmodel/components/DisplayProperties.h"
#include "objectmodel/components/GeometryProperties.h"
