#pragma once

// Everything of the task system in one include.
#include "engine/async/AsyncOwner.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/DelayedCall.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAll.h"
#include "engine/async/WhenAny.h"
