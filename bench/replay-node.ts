import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import { formatFigures, measureReplay } from './replay-run';

// Garbage is collected before each timed run, as a freshly started page starts clean.
setFlagsFromString('--expose-gc');
(globalThis as { gc?: unknown }).gc = runInNewContext('gc');

console.log(formatFigures(`node ${process.version}`, await measureReplay()));
