#pragma once

struct HeadlessContext;

// The headless generators, one per kind of file (the exit status of each).
int GenerateController(HeadlessContext& context);
int GenerateFeatures(HeadlessContext& context);
int GenerateMemory(HeadlessContext& context);
int GenerateStandard(HeadlessContext& context);
