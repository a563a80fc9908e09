// The documents subsystem's services: the record export's files and folder name.
import { registerService } from '../core/shell/service-registry';
import { exportFileSet, exportFolderName } from './export/export-set';

registerService('exportFileSet', exportFileSet);
registerService('exportFolderName', exportFolderName);
