// Runs the sealing measurement in Node's Web Crypto.
import { formatSealFigures, measureSealing } from './sync-seal-run';

console.log(formatSealFigures(`Node ${process.version}`, await measureSealing()));
