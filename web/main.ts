// Entry of the pages. Each subsystem's registration module is imported here, before the start,
// so that its pages, cards and services are in place when the first page is drawn.
import { startPages } from './core/shell/startup';

startPages();
