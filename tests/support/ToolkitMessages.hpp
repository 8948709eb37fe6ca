#pragma once

// Makes every warning, critical or error that GLib, GTK or wxWidgets reports fail the running
// test: the program must print none in normal use. Messages still go to stderr as before.
// Call once, after the toolkit has started.
void FailTestsOnToolkitMessages();
