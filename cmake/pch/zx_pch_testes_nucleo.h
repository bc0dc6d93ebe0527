// Precompiled for the suites without widgets: the core set and the test frameworks.
#pragma once
#include "zx_pch_nucleo.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
