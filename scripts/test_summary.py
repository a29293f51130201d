#!/usr/bin/env python3
"""Prints how many test cases each test program ran, from the GoogleTest
result files in <build>/test-results (CTest counts only the programs)."""

import os
import sys
import xml.etree.ElementTree as ElementTree


def main():
    folder = os.path.join(sys.argv[1], "test-results")
    if not os.path.isdir(folder):
        return
    total = failed = skipped = 0
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".xml"):
            continue
        try:
            suites = ElementTree.parse(os.path.join(folder, name)).getroot()
        except ElementTree.ParseError:
            print(f"{name[:-4]}: no readable results")
            continue
        tests = int(suites.get("tests", 0))
        failures = int(suites.get("failures", 0)) + int(suites.get("errors", 0))
        skips = int(suites.get("skipped", 0)) + int(suites.get("disabled", 0))
        total, failed, skipped = total + tests, failed + failures, skipped + skips
        print(f"{name[:-4]}: {tests} cases, {failures} failed, {skips} skipped")
    print(f"test cases in all: {total}, {failed} failed, {skipped} skipped")


if __name__ == "__main__":
    main()
