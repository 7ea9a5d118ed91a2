# Where a benchmark's timed loop allocates: a gdb script that stops at every malloc, calloc and
# realloc between the loop's start and its end and tallies the stacks, most frequent first.
#   gdb -q -batch -x bench/allocation_stacks.py --args build/release/bench/play_bench \
#       --benchmark_filter=Whole
# Each allocation shows twice (the counter's entry point and the C library's under it).
import collections

import gdb

gdb.execute("set pagination off")
gdb.execute("set print frame-arguments none")
stacks = collections.Counter()


class Stack(gdb.Breakpoint):
    def stop(self):
        frame, names = gdb.newest_frame(), []
        while frame is not None and len(names) < 14:
            names.append(str(frame.name()))
            frame = frame.older()
        stacks[" < ".join(names)] += 1
        return False


counted = [Stack(name) for name in ("malloc", "calloc", "realloc")]
for breakpoint in counted:
    breakpoint.enabled = False


class Switch(gdb.Breakpoint):
    def __init__(self, where, on):
        super().__init__(where)
        self.on = on

    def stop(self):
        for breakpoint in counted:
            breakpoint.enabled = self.on
        return False


Switch("benchmark::State::StartKeepRunning", True)
Switch("benchmark::State::FinishKeepRunning", False)
gdb.execute("run")
for stack, count in stacks.most_common():
    print(count, stack)
