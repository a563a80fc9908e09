import { formatChoreFigures, measureChores } from './chores-run';
import { formatReportFigures, measureReports } from './chores-report-run';

console.log(formatChoreFigures(`node ${process.version}`, measureChores()));
console.log(formatReportFigures(measureReports()));
