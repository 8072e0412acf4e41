// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct GenerationPreview;
struct HeadlessContext;

// The headless generators, one per kind of file (the exit status of each).
int GenerateController(HeadlessContext& context);
int GenerateFeatures(HeadlessContext& context);
int GenerateMemory(HeadlessContext& context);
int GenerateStandard(HeadlessContext& context);

// What each would write, built in memory beside the files on disk.
GenerationPreview PreviewController(HeadlessContext& context);
GenerationPreview PreviewFeatures(HeadlessContext& context);
GenerationPreview PreviewMemory(HeadlessContext& context);
GenerationPreview PreviewStandard(HeadlessContext& context);
