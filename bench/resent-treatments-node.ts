import { formatResentFigures, measureResentTreatments } from './resent-treatments';

console.log(formatResentFigures(`node ${process.version}`, measureResentTreatments()));
