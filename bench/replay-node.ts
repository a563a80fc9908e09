import { formatFigures, measureReplay } from './replay-run';

console.log(formatFigures(`node ${process.version}`, measureReplay()));
